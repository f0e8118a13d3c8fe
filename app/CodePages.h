#pragma once
// The program's own code and constants, mapped in one go as it starts.

namespace sky {

/// Maps every page of the program's code and read-only data now. Left to themselves they are
/// mapped at their first use, a page fault each few pages, and the first frames of a level are the
/// first to run much of the game's code. False where the system cannot; the pages are then mapped
/// as they are used.
bool mapProgramCode();

}  // namespace sky
