/*
 * Gets sound clips off disk in two independent ways. The full read lets SDL load the file, checks
 * the format it reports and copies the samples into the caller's vector. The light read walks the
 * RIFF chunks itself, checks the format chunk and works out a frame count from the size of the
 * data chunk, so no sample is loaded.
 */
#include "engine/audio/WavFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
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
        // Whole frames are kept and a torn last one is dropped: 10 bytes of stereo at 4 bytes a
        // frame give 2 frames, so 4 samples and 8 bytes copied.
        out.samples.resize(bytes / frameBytes * format.channels);
        std::memcpy(out.samples.data(), buffer, out.samples.size() * sizeof(std::int16_t));
        // WAV data is little-endian whatever the machine.
        if constexpr (SDL_BYTEORDER == SDL_BIG_ENDIAN)
            for (std::int16_t& s : out.samples) s = std::int16_t(SDL_SwapLE16(Uint16(s)));
        ok = true;
    }
    // SDL allocated the buffer, so it is released here for refused formats as well as accepted
    // ones.
    SDL_FreeWAV(buffer);
    return ok;
}

namespace {

// Bytes are widened to unsigned before shifting, so a high top byte cannot overflow a signed int.
// 44 AC 00 00 reads as 0xAC44, which is 44100.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

bool readWavInfo(const std::string& file, WavInfo& out) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    unsigned char riff[12];
    // The size test comes first, so a failed ftell (-1) or a file too short for any chunk stops
    // here, before riff is compared.
    bool ok = size > 12 && std::fread(riff, 1, 12, f) == 12 && std::memcmp(riff, "RIFF", 4) == 0 &&
              std::memcmp(riff + 8, "WAVE", 4) == 0;
    bool haveFormat = false;
    WavInfo info;
    int blockAlign = 0;
    long at = 12;
    while (ok) {
        unsigned char header[8];
        if (std::fread(header, 1, 8, f) != 8) {
            ok = false;
            break;
        }
        const std::uint32_t chunk = le32(header + 4);
        at += 8;
        if (std::memcmp(header, "fmt ", 4) == 0) {
            unsigned char fmt[40] = {};
            const std::size_t want = std::min<std::uint32_t>(chunk, sizeof fmt);
            if (chunk < 16 || std::fread(fmt, 1, want, f) != want) {
                ok = false;
                break;
            }
            std::uint16_t tag = le16(fmt);
            // The extensible form keeps the real format tag at the start of its sub-format field,
            // at offset 24. A chunk too short to hold that field gets tag 0, which the PCM test
            // below refuses.
            if (tag == kExtensible) tag = chunk >= 40 ? le16(fmt + 24) : 0;
            info.channels = le16(fmt + 2);
            info.frequency = int(le32(fmt + 4));
            blockAlign = le16(fmt + 12);
            const int bits = le16(fmt + 14);
            // Besides refusing other formats, this pins blockAlign to 2 or 4, so the division in
            // the data branch cannot be by zero.
            ok = tag == kPcm && bits == 16 && (info.channels == 1 || info.channels == 2) &&
                 info.frequency > 0 && blockAlign == 2 * info.channels;
            haveFormat = true;
        } else if (std::memcmp(header, "data", 4) == 0) {
            // A data chunk that claims more than the file holds is read as far as it goes.
            const long held = std::min<long>(long(chunk), size - at);
            // A data chunk that comes before the format chunk fails, since its frame size is
            // unknown.
            ok = haveFormat && held >= 0;
            info.frames = ok ? std::size_t(held) / std::size_t(blockAlign) : 0;
            break;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the position by 6.
        at += long(chunk) + long(chunk & 1);
        if (ok && std::fseek(f, at, SEEK_SET) != 0) ok = false;
    }
    std::fclose(f);
    if (ok) out = info;
    return ok;
}

}  // namespace sky
