#include <gtest/gtest.h>

#include <string>

#include "app/web/StoredText.h"

namespace sky {
namespace {

using namespace std::string_literals;

struct Known {
    std::string bytes;
    const char* text;
};

// RFC 4648's own examples cover every padding; the rest are bytes that are not UTF-8 text.
TEST(StoredText, KnownTextsBothWays) {
    const Known cases[] = {{"", ""},
                           {"f", "Zg=="},
                           {"fo", "Zm8="},
                           {"foo", "Zm9v"},
                           {"foob", "Zm9vYg=="},
                           {"fooba", "Zm9vYmE="},
                           {"foobar", "Zm9vYmFy"},
                           {"\xff\xfe\xfd"s, "//79"},
                           {"\0\0"s, "AAA="},
                           {"{\"a\":\"\xc3\x28\"}\n"s, "eyJhIjoiwygifQo="}};
    for (const Known& c : cases) {
        EXPECT_EQ(storedTextOf(c.bytes), c.text);
        EXPECT_EQ(bytesOfStoredText(c.text), c.bytes) << c.text;
    }
}

TEST(StoredText, EveryByteValueSurvives) {
    std::string bytes;
    for (int i = 0; i < 256; ++i) bytes += char(i);
    // Each of the three places in a group of three bytes, and each length left over at the end.
    for (std::size_t start = 0; start < 3; ++start)
        for (std::size_t cut = 0; cut < 3; ++cut) {
            const std::string part = bytes.substr(start, bytes.size() - start - cut);
            EXPECT_EQ(bytesOfStoredText(storedTextOf(part)), part) << start << " " << cut;
        }
}

TEST(StoredText, TextThatIsNotPaddedBase64IsRefused) {
    for (const char* bad : {"Zg", "Zg=", "Zm9vY", "Z===", "Zg==Zg==", "Zm=v", "Zm9v\n",
                            "Zm9v Yg==", "Zh==", "Zm9=", "Zm-v", "Zm_v", "Zm9v\xff\xff\xff\xff"}) {
        EXPECT_EQ(bytesOfStoredText(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace sky
