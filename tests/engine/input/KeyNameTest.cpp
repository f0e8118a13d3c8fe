/*
 * Sends key values from 0 to kKeyCount - 1 through keyName and back through keyFromName, then
 * checks fixed lists of spellings to accept and refuse. A lookup can come back empty, so the tests
 * check for a result before they read the key.
 */
#include "engine/input/Key.h"
#include "tests/engine/input/InputFixture.h"

namespace sky {
namespace {

TEST(KeyName, EveryKeyRoundTripsThroughItsName) {
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        Key key = Key(i);
        auto back = keyFromName(keyName(key));
        // Two keys sharing a name would fail below, since that name can lead back to only one of
        // them.
        ASSERT_TRUE(back) << keyName(key);
        EXPECT_EQ(*back, key) << keyName(key);
    }
}

TEST(KeyName, ScenarioNamesAndAliases) {
    struct Case {
        const char* name;
        Key key;
    };
    const Case cases[] = {
        {"Escape", Key::Escape},
        {"escape", Key::Escape},
        {"Esc", Key::Escape},
        {"Backspace", Key::Backspace},
        {"Space", Key::Space},
        {"Return", Key::Return},
        {"Enter", Key::Return},
        {"Left", Key::Left},
        {"LeftArrow", Key::Left},
        {"rightarrow", Key::Right},
        {"UpArrow", Key::Up},
        {"DownArrow", Key::Down},
        {"W", Key::W},
        {"a", Key::A},
        {"Z", Key::Z},
        {"0", Key::Digit0},
        {"Alpha9", Key::Digit9},
        {"F1", Key::F1},
        {"F11", Key::F11},
        {"F12", Key::F12},
    };
    for (const auto& c : cases) {
        auto key = keyFromName(c.name);
        ASSERT_TRUE(key) << c.name;
        EXPECT_EQ(*key, c.key) << c.name;
    }
    // Aliases work on the way in only: "LeftArrow" reads as Left but is written "Left", and
    // "Alpha9" belongs to a key written as its bare digit.
    EXPECT_EQ(keyName(Key::Left), "Left");
    EXPECT_EQ(keyName(Key::Digit7), "7");
}

TEST(KeyName, UnknownNamesAreRefused) {
    // Near misses: a prefix, an extra letter, stray spaces, two valid one-character names run
    // together.
    for (const char* name : {"", "Escapee", "Esca", "F13", "F0", "Left Arrow", " Space", "AB", "10", "Alpha"})
        EXPECT_FALSE(keyFromName(name)) << '"' << name << '"';
}

}  // namespace
}  // namespace sky
