/*
 * Feeds fixed inputs to md5 and compares each digest, spelled out as lowercase hex by a local
 * helper, with its expected text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Md5.h"

namespace sky {
namespace {

std::string hex(const Md5Digest& digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : digest) {
        // The high half of the byte comes first, so 0xd4 becomes "d" and then "4".
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
    }
    return text;
}

// The reference suite, and the lengths where the padding and the length field change blocks.
TEST(Md5Test, MatchesTheReferenceDigests) {
    // MD5 works on 64-byte blocks and appends one marker byte and an 8-byte length. 55 input bytes
    // fill one block exactly (55 + 1 + 8), 56 push the length into a second, and 64 leave all the
    // padding to a second.
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
    };
    for (const auto& c : cases) EXPECT_EQ(hex(md5(c.input)), c.digest) << c.input.size() << " bytes";
}

}  // namespace
}  // namespace sky
