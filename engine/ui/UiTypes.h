#pragma once
// Registers the UI component classes (safe to call more than once).
namespace sky {

void registerUiTypes();

}  // namespace sky
