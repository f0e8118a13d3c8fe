#pragma once
// Reading 16-bit PCM WAV files (module-private).
#include <cstdint>
#include <string>
#include <vector>

namespace sky {

struct WavData {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

/// Reads `file`; on failure returns false with `error` saying why (without the file name).
bool readWav16(const std::string& file, WavData& out, std::string& error);

}  // namespace sky
