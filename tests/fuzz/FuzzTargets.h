#pragma once
// The parse entry points that the fuzzers drive, one per input kind. Each feeds one input to the real
// reader and checks what every input must give: no crash, and either a result or exactly one error
// line that names the input. The libFuzzer programs and the corpus replay test call the same code.
#include <cstddef>
#include <cstdint>
#include <string>

namespace sky::fuzz {

/// Once per process, before the first input: registers the component classes and makes a content
/// folder beside the real one in which a prefab file can be written.
void setUp();

/// A scene file's text, loaded as a scene and written as a prefab file and instanced. Returns what
/// was wrong with the outcome (empty when it was fine).
std::string sceneInput(const std::uint8_t* data, std::size_t size);
/// A preferences file: read, written and read again, both by the codec and through the store's own
/// open and save; the second reading must give the same keys and values and no error line.
std::string prefsInput(const std::uint8_t* data, std::size_t size);
/// A scenario file's text, parsed.
std::string scenarioInput(const std::uint8_t* data, std::size_t size);

}  // namespace sky::fuzz
