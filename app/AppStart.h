#pragma once
// The start and end of a run, shared by the front ends: a fresh runtime, every class registered,
// preferences opened, input and content set up, the build list read, the first scene loaded.
#include <string>
#include <string_view>

#include "app/AppOptions.h"

namespace sky {

class InputSource;

/// Everything up to the first scene. False with a message naming the option or file at fault;
/// the command line then exits with status 2.
bool startApp(const AppOptions& options, InputSource& input, std::string& error);

/// Loads the run's first scene (a build-list name, an index as text, a .json file; empty means
/// build index 0). False with the loader's message (file, object, field).
bool loadFirstScene(std::string_view scene, std::string& error);

/// Destroys every object, then saves the preferences if they changed; false (an error line was
/// logged) when the file could not be written.
bool finishApp();

}  // namespace sky
