#pragma once
// Every component class the executable can build from a scene file.
#include <string>
#include <vector>

namespace sky {

/// Registers the classes of every engine module and of the game, then those added with
/// addTypeRegistration. Harmless to call again.
void registerAllTypes();

/// The behaviour classes the game itself registers (not the engine's, nor those of a test
/// executable), in registration order; empty before registerAllTypes.
const std::vector<std::string>& gameBehaviourNames();

/// Adds a registration function run by registerAllTypes (test executables with fixture classes).
void addTypeRegistration(void (*registration)());

}  // namespace sky
