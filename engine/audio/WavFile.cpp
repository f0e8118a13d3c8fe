/*
 * Loads a WAV file through SDL and copies its samples into a vector, refusing formats other than
 * 16-bit mono or stereo.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <cstring>

namespace sky {

bool readWav16(const std::string& file, WavData& out, std::string& error) {
    SDL_AudioSpec format;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &format, &buffer, &bytes)) {
        error = SDL_GetError();
        if (error.empty()) error = "not a readable WAV file";
        return false;
    }
    // The buffer belongs to SDL from here on, so failures set the error and fall through to
    // SDL_FreeWAV instead of returning.
    bool ok = false;
    if (format.format != AUDIO_S16LSB) {
        error = "not 16-bit PCM";
    } else if (format.channels != 1 && format.channels != 2) {
        error = std::to_string(int(format.channels)) + " channels; only mono and stereo are played";
    } else if (format.freq <= 0) {
        error = "no sample rate";
    } else {
        const std::size_t frameBytes = std::size_t(format.channels) * sizeof(std::int16_t);
        out.channels = format.channels;
        out.frequency = format.freq;
        // Only whole frames count: 10 bytes of stereo hold two 4-byte frames, giving 4 samples,
        // and the 2 bytes left over are dropped.
        out.samples.resize(bytes / frameBytes * format.channels);
        std::memcpy(out.samples.data(), buffer, out.samples.size() * sizeof(std::int16_t));
        // WAV data is little-endian whatever the machine.
        if constexpr (SDL_BYTEORDER == SDL_BIG_ENDIAN)
            for (std::int16_t& s : out.samples) s = std::int16_t(SDL_SwapLE16(Uint16(s)));
        ok = true;
    }
    SDL_FreeWAV(buffer);
    return ok;
}

}  // namespace sky
