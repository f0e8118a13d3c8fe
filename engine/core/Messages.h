#pragma once
// Messages by name: call a method of that name on the behaviours of an object. No receiver is fine.
#include <string_view>

#include "engine/core/Arg.h"

namespace sky {

class GameObject;

/// Calls `method` on every behaviour of `target` that has it (enabled or not). Returns the number of calls.
int sendMessage(GameObject& target, std::string_view method, const Arg& arg = {});
/// Like sendMessage, then on every child whose own flag is active, recursively.
int broadcastMessage(GameObject& target, std::string_view method, const Arg& arg = {});

}  // namespace sky
