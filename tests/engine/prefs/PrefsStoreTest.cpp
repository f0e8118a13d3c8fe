// What behaviours see through the store: values across a restart, kinds, deletion, the dirty flag.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/prefs/PrefValues.h"
#include "tests/engine/prefs/PrefsFixture.h"

namespace sky::test {
namespace {

using namespace std::string_literals;
using PrefsStoreTest = PrefsFixture;

// A shared table of keys and values is written through the setters and checked through the getters
// after a restart, so both kinds and the awkward keys take the same path. Other tests fill small
// stores of their own to check absent keys, the JSON on disk, deletion, switching files and use
// without a file. Whether a save really wrote is tested by removing the file first and seeing if
// it comes back.
struct Stored {
    const char* key;
    PrefValue value;
};

// The table is built on the first call and handed out by reference, so the tests share one copy.
// Keys must stay unique, since the restart test compares the store's size with the number of rows.
// The s suffix on the escapes row keeps the text after its NUL.
const std::vector<Stored>& storedValues() {
    static const std::vector<Stored> values = {
        {"p_Cash", 50000},
        {"health_Index", 0},  // a stored 0 must still be present after a restart
        {"Min", std::numeric_limits<std::int32_t>::min()},
        {"Max", std::numeric_limits<std::int32_t>::max()},
        {"Plan1", 1},
        {"plan1", 2},  // keys differ by case only
        {"PLAN1", std::string("three")},
        {"lastTime", std::string("12/23/2024 10:15:00 PM")},
        {"AdStatus", std::string("true")},
        {"digits", std::string("42")},  // a text that looks like a number stays a text
        {"empty", std::string()},
        {"escapes", "quote \" backslash \\ newline \n tab \t nul \0 end"s},
        {"unicode", std::string("Ünïcødé ✈ 空")},
        {"", 7},  // the empty key is a key like any other
    };
    return values;
}

void store(const Stored& entry) {
    if (const auto* number = std::get_if<std::int32_t>(&entry.value))
        Prefs::setInt(entry.key, *number);
    else
        Prefs::setString(entry.key, std::get<std::string>(entry.value));
}

// Reads the key through both kinds of getter: the matching one must give the value, the other its
// default. Those mismatched reads log errors, so a test that expects a clean log has to check it
// before calling this. A failed ASSERT leaves only this helper, and the caller goes on to the next
// entry.
void expectHolds(const Stored& entry) {
    SCOPED_TRACE(std::string("key \"") + entry.key + "\"");
    ASSERT_TRUE(Prefs::hasKey(entry.key));
    if (const auto* number = std::get_if<std::int32_t>(&entry.value)) {
        EXPECT_EQ(Prefs::kindOf(entry.key), PrefKind::Int);
        EXPECT_EQ(Prefs::getInt(entry.key), *number);
        EXPECT_EQ(Prefs::getString(entry.key), "");
    } else {
        EXPECT_EQ(Prefs::kindOf(entry.key), PrefKind::Text);
        EXPECT_EQ(Prefs::getString(entry.key), std::get<std::string>(entry.value));
        EXPECT_EQ(Prefs::getStringRef(entry.key), std::get<std::string>(entry.value));
        EXPECT_EQ(Prefs::getInt(entry.key), 0);
    }
}

TEST_F(PrefsStoreTest, ValuesSurviveARestart) {
    ASSERT_TRUE(Prefs::open(path("data/skyroute/prefs.json"))) << Prefs::lastError();
    for (const auto& entry : storedValues()) store(entry);
    const auto before = Prefs::toJson();

    restart();
    EXPECT_EQ(Log::errorCount(), 0u);

    EXPECT_EQ(Prefs::size(), storedValues().size());
    for (const auto& entry : storedValues()) expectHolds(entry);
    EXPECT_EQ(Prefs::toJson(), before);
}

TEST_F(PrefsStoreTest, AbsentKeysReadAsZeroAndEmptyTextAfterARestart) {
    ASSERT_TRUE(Prefs::open(path()));
    Prefs::setInt("NewLevels", 1);
    restart();
    // Two of these differ from the stored NewLevels only in case or by a trailing space, so a
    // lookup that folded case or trimmed would find them.
    for (const char* key : {"ModeSelection", "newlevels", "NewLevels ", "plane1_Alert"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Prefs::hasKey(key));
        EXPECT_EQ(Prefs::kindOf(key), PrefKind::Absent);
        EXPECT_EQ(Prefs::getInt(key), 0);
        EXPECT_EQ(Prefs::getString(key), "");
        EXPECT_EQ(Prefs::getStringRef(key), "");
    }
}

TEST_F(PrefsStoreTest, TheFileIsAPlainJsonObjectOfTheValues) {
    ASSERT_TRUE(Prefs::open(path()));
    Prefs::setInt("p_Cash", 13000);
    Prefs::setString("AdStatus", "true");
    ASSERT_TRUE(Prefs::save());
    const auto onDisk = nlohmann::json::parse(readFile(path()));
    EXPECT_EQ(onDisk, nlohmann::json({{"p_Cash", 13000}, {"AdStatus", "true"}}));
    // The JSON library compares 13000 and 13000.0 as equal, so the type needs its own check.
    EXPECT_TRUE(onDisk["p_Cash"].is_number_integer());
}

TEST_F(PrefsStoreTest, AWriteReplacesTheKindOfAKey) {
    Prefs::setInt("key", 5);
    Prefs::setString("key", "five");
    EXPECT_EQ(Prefs::kindOf("key"), PrefKind::Text);
    EXPECT_EQ(Prefs::getInt("key"), 0);
    EXPECT_EQ(Prefs::getString("key"), "five");

    // A stored 0 reads like an absent key through getInt, so hasKey and kindOf have to tell them
    // apart. The size of 1 shows that the text was replaced and not kept beside the number.
    Prefs::setInt("key", 0);
    EXPECT_EQ(Prefs::kindOf("key"), PrefKind::Int);
    EXPECT_EQ(Prefs::getString("key"), "");
    EXPECT_TRUE(Prefs::hasKey("key"));
    EXPECT_EQ(Prefs::size(), 1u);
}

TEST_F(PrefsStoreTest, DeleteAllRemovesEveryKeyAlsoFromTheFile) {
    ASSERT_TRUE(Prefs::open(path()));
    for (const auto& entry : storedValues()) store(entry);
    ASSERT_TRUE(Prefs::save());

    Prefs::deleteAll();
    EXPECT_EQ(Prefs::size(), 0u);
    for (const auto& entry : storedValues()) EXPECT_FALSE(Prefs::hasKey(entry.key)) << entry.key;
    // The wipe has to count as a change, or saveIfChanged would leave the old keys in the file and
    // they would return on the next start.
    EXPECT_TRUE(Prefs::isDirty());

    restart();
    EXPECT_EQ(Prefs::size(), 0u);
    EXPECT_EQ(nlohmann::json::parse(readFile(path())), nlohmann::json::object());

    // The first writers after a wipe start again from nothing.
    Prefs::setInt("NewLevels", 1);
    restart();
    EXPECT_EQ(Prefs::toJson(), nlohmann::json({{"NewLevels", 1}}));
}

TEST_F(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    ASSERT_TRUE(Prefs::open(path()));
    Prefs::setInt("Plan4", 1);
    Prefs::setInt("Plan5", 1);
    Prefs::setString("lastTime", "now");
    Prefs::deleteKey("Plan4");
    Prefs::deleteKey("lastTime");
    // No save is called before this, so the test relies on restart to carry both the writes and
    // the deletions to the file.
    restart();
    EXPECT_EQ(Prefs::toJson(), nlohmann::json({{"Plan5", 1}}));
}

// Quit, suspend and every scene change call saveIfChanged; with nothing changed the file is left alone.
// Removing the file between steps shows whether a write happened.
TEST_F(PrefsStoreTest, SaveIfChangedWritesOnlyAfterARealChange) {
    ASSERT_TRUE(Prefs::open(path()));
    Prefs::setInt("p_Cash", 100);
    Prefs::setString("AdStatus", "true");
    Prefs::setInt("gone", 1);
    ASSERT_TRUE(Prefs::saveIfChanged());
    ASSERT_TRUE(std::filesystem::exists(path()));

    struct Step {
        const char* what;
        void (*apply)();
        bool writes;
    };
    // Order matters, as each step starts from the store the one before it left. The row "same
    // number as text" needs the 101 set two rows earlier and shows that a change of kind alone
    // counts as a change; the last row needs the store already emptied.
    const Step steps[] = {
        {"nothing", [] {}, false},
        {"same int again", [] { Prefs::setInt("p_Cash", 100); }, false},
        {"same text again", [] { Prefs::setString("AdStatus", "true"); }, false},
        {"delete an absent key", [] { Prefs::deleteKey("never"); }, false},
        {"new int value", [] { Prefs::setInt("p_Cash", 101); }, true},
        {"new text value", [] { Prefs::setString("AdStatus", "false"); }, true},
        {"same number as text", [] { Prefs::setString("p_Cash", "101"); }, true},
        {"new key", [] { Prefs::setInt("Plan2", 1); }, true},
        {"delete a key", [] { Prefs::deleteKey("gone"); }, true},
        {"delete all", [] { Prefs::deleteAll(); }, true},
        {"delete all when empty", [] { Prefs::deleteAll(); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        // After a step that wrote nothing there is no file to remove, and remove then returns
        // false without throwing.
        std::filesystem::remove(path());
        step.apply();
        EXPECT_EQ(Prefs::isDirty(), step.writes);
        ASSERT_TRUE(Prefs::saveIfChanged());
        EXPECT_EQ(std::filesystem::exists(path()), step.writes);
        EXPECT_FALSE(Prefs::isDirty());
    }
}

TEST_F(PrefsStoreTest, ExplicitSaveWritesEvenWhenNothingChanged) {
    ASSERT_TRUE(Prefs::open(path()));
    Prefs::setInt("SFX", 1);
    ASSERT_TRUE(Prefs::save());
    // With the file gone and the store clean, only an unconditional write can bring it back.
    std::filesystem::remove(path());
    ASSERT_TRUE(Prefs::save());
    EXPECT_EQ(nlohmann::json::parse(readFile(path())), nlohmann::json({{"SFX", 1}}));
}

TEST_F(PrefsStoreTest, LoadingLeavesTheStoreClean) {
    writeFile(path(), R"({"p_Cash": 5})");
    ASSERT_TRUE(Prefs::open(path()));
    EXPECT_FALSE(Prefs::isDirty());
    EXPECT_EQ(Prefs::getInt("p_Cash"), 5);
}

TEST_F(PrefsStoreTest, OpeningAnotherFileReplacesTheStore) {
    ASSERT_TRUE(Prefs::open(path("a.json")));
    Prefs::setInt("only_in_a", 1);
    ASSERT_TRUE(Prefs::save());
    // Nothing has created b.json yet, so this also shows that opening a missing file succeeds with
    // an empty store.
    ASSERT_TRUE(Prefs::open(path("b.json")));
    EXPECT_FALSE(Prefs::hasKey("only_in_a"));
    EXPECT_EQ(Prefs::file(), path("b.json"));
    ASSERT_TRUE(Prefs::open(path("a.json")));
    EXPECT_EQ(Prefs::getInt("only_in_a"), 1);
}

TEST_F(PrefsStoreTest, WithoutAFileTheStoreWorksInMemoryOnly) {
    Prefs::setInt("p_Cash", 3);
    // With no file attached, save has nowhere to write and still reports success, so callers need
    // no special case.
    EXPECT_TRUE(Prefs::save());
    EXPECT_TRUE(Prefs::saveIfChanged());
    EXPECT_EQ(Prefs::getInt("p_Cash"), 3);
    EXPECT_TRUE(namesIn(dir_).empty());
    Prefs::detach();
    EXPECT_FALSE(Prefs::hasKey("p_Cash"));
}

}  // namespace
}  // namespace sky::test
