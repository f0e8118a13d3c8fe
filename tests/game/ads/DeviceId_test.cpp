// The hashed device identifier.
#include "tests/game/ads/AdsFixture.h"

namespace sky::test {
namespace {

// Answers with whatever the test puts in id. Left unset, it acts as a device that has no Android
// id, and display metrics are reported as unavailable.
struct FixedIdBridge final : AndroidBridge {
    std::optional<std::string> id;
    std::optional<std::string> secureAndroidId() override { return id; }
    std::optional<DisplayMetrics> displayMetrics() override { return std::nullopt; }
};

TEST_F(AdsTest, TheDeviceIdIsTheLowerCaseMd5OfTheUtf8AndroidId) {
    struct Case {
        const char* androidId;
        const char* expected;
    };
    const Case cases[] = {
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},  // its byte 0x01 keeps its leading zero
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // "é" as two UTF-8 bytes
        {"android-id-0", "143c82b79ed2e3ab9319315389545d5b"},
    };
    FixedIdBridge bridge;
    // The bridge is installed once and only its id changes between rows, so GetDeviceID() must
    // read the id anew on each call.
    AndroidBridge::set(&bridge);
    for (const Case& c : cases) {
        bridge.id = c.androidId;
        const std::string id = AdManager::GetDeviceID();
        EXPECT_EQ(id, c.expected) << c.androidId;
        // MD5 gives 16 bytes, each written as two hex digits. Without zero padding the first row
        // would come out with 31 characters.
        EXPECT_EQ(id.size(), 32u);
    }
    EXPECT_EQ(Log::errorCount(), 0u);
}

TEST_F(AdsTest, ADeviceWithoutAnAndroidIdGetsNoIdentifierAndAnErrorLine) {
    FixedIdBridge bridge;
    AndroidBridge::set(&bridge);
    EXPECT_EQ(AdManager::GetDeviceID(), "");
    EXPECT_EQ(Log::errorCount(), 1u);
    EXPECT_TRUE(Log::containsError("no Android id"));
}

}  // namespace
}  // namespace sky::test
