#pragma once
// Reading a COND of a scenario file.
#include <string>

#include "app/Condition.h"
#include "engine/core/FieldCodec.h"

namespace sky {

/// `where` names the condition in messages ("expect", "until.not"). False with "WHERE…: reason".
bool parseCondition(const Json& j, const std::string& where, Condition& out, std::string& error);

}  // namespace sky
