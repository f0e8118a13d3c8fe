#pragma once
// The skyroute command line.
#include <optional>
#include <ostream>

#include "app/AppOptions.h"

namespace sky {

/// Fills `options` from argv. Returns an exit status when the program should stop now: 0 after
/// --help, 2 after a bad option or value (the message, naming the option, went to `err`).
std::optional<int> parseCommandLine(int argc, const char* const* argv, AppOptions& options, std::ostream& out,
                                    std::ostream& err);

}  // namespace sky
