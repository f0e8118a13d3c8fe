#pragma once

namespace sky {

/// Registers the classes whose class-wide fields other behaviours share but whose behaviour lives
/// in later subsystems (level manager, menus, store, ads), so those fields exist and reset with the run.
void registerSharedStateTypes();

}  // namespace sky
