/*
 * Converts bytes to padded base64 and back, three bytes to four characters, through a 24-bit
 * group. The encoder indexes the alphabet and the decoder uses a table inverted from it at compile
 * time. Decoding refuses any text the encoder could not have written, so an accepted text encodes
 * back to itself; empty input gives empty output both ways.
 */
#include "app/web/StoredText.h"

#include <array>
#include <cstdint>

namespace sky {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 for a character outside the alphabet.
constexpr std::array<int, 256> kValues = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) values[std::uint8_t(kAlphabet[i])] = int(i);
    return values;
}();

}  // namespace

std::string storedTextOf(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Without the cast to uint8_t, a negative char would sign-extend over the group's other
        // bits.
        std::uint32_t group = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (left > 1) group |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        if (left > 2) group |= std::uint8_t(bytes[i + 2]);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

std::optional<std::string> bytesOfStoredText(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only in the last group, and a third '=' only before a fourth. In "AB=C"
        // pads stays 0, so the '=' is looked up, gives -1 and the text is refused.
        const int pads = last ? int(text[i + 3] == '=') + int(text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            const int v = k >= 4 - pads ? 0 : kValues[std::uint8_t(text[i + k])];
            if (v < 0) return std::nullopt;
            group = group << 6 | std::uint32_t(v);
        }
        // Bits that no byte holds must be zero, or two texts would give the same bytes.
        if ((pads == 1 && (group & 0xff) != 0) || (pads == 2 && (group & 0xffff) != 0)) return std::nullopt;
        bytes += char(group >> 16);
        if (pads < 2) bytes += char((group >> 8) & 0xff);
        if (pads < 1) bytes += char(group & 0xff);
    }
    return bytes;
}

}  // namespace sky
