#pragma once
// The report's game side, shared by every front end's main: the level's outcome, its route items and
// whether the level manager has handled the outcome yet.
#include "app/AppHooks.h"

namespace sky {

void connectGameReport(AppHooks& hooks);

}  // namespace sky
