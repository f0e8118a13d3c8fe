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

/// What a clip's header says, without its samples.
struct WavInfo {
    int channels = 0;
    int frequency = 0;
    std::size_t frames = 0;
};

/// Reads `file`; on failure returns false with `error` saying why (without the file name).
bool readWav16(const std::string& file, WavData& out, std::string& error);

/// Reads only the header of a plain 16-bit PCM mono or stereo file, counting the frames its data
/// holds as readWav16 would read them. False for anything else (readWav16 then says why).
bool readWavInfo(const std::string& file, WavInfo& out);

}  // namespace sky
