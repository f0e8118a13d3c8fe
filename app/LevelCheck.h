#pragma once
// skyroute --check [SCENE...]: loads scenes without a window or sound and lists what is wrong with
// each, one line "SCENE: object/path: rule" per problem. With no names, every scene of the build
// list that has a file; build-list scenes without one are noted and skipped, so the list can name
// levels before they are made; the whole list must also place every behaviour class the game
// registers, but for a written list of exceptions. A scene named on the command line must exist.
#include <ostream>

#include "app/AppOptions.h"

namespace sky {

/// 0 when every scene holds, 2 otherwise (or when the content cannot be read).
int runCheck(const AppOptions& options, std::ostream& out);

}  // namespace sky
