#pragma once

namespace sky {

/// Registers every behaviour of the game with the engine (once per run; repeated calls are harmless).
void registerGameTypes();

}  // namespace sky
