// libFuzzer entry for scene input; built by ./dev fuzz.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzTargets.h"

// libFuzzer calls this once before any input, which keeps the set-up out of the first run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sky::fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string problem = sky::fuzz::sceneInput(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "fuzz_scene: %s\n", problem.c_str());
        // Aborting makes libFuzzer treat a wrong outcome like a crash and save the input.
        std::abort();
    }
    return 0;
}
