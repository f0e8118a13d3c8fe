#pragma once
// Every component class the executable can build from a scene file.

namespace sky {

/// Registers the classes of every engine module and of the game, then those added with
/// addTypeRegistration. Harmless to call again.
void registerAllTypes();

/// Adds a registration function run by registerAllTypes (test executables with fixture classes).
void addTypeRegistration(void (*registration)());

}  // namespace sky
