// The key vocabulary is what the stored progress of earlier runs is filed under: a key spelled even
// slightly differently (a capital, an underscore) loses that progress silently, and two names for
// one key would make two behaviours overwrite each other.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/state/Keys.h"

namespace sky::test {
namespace {

struct KeySpelling {
    std::string constant;
    std::string stored;
};

std::vector<KeySpelling> everyKey() {
    std::vector<KeySpelling> all = {
        {keys::Sounds_on, "Sounds_on"},
        {keys::SFX, "SFX"},
        {keys::BackgroundSound, "BackgroundSound"},
        {keys::p_Cash, "p_Cash"},
        {keys::health_Index, "health_Index"},
        {keys::lastTime, "lastTime"},
        {keys::ModeSelection, "ModeSelection"},
        {keys::NewLevels, "NewLevels"},
        {keys::RedCircle, "RedCircle"},
        {keys::T_NewLevels, "T_NewLevels"},
        {keys::T_RedCircle, "T_RedCircle"},
        {keys::R_NewLevels, "R_NewLevels"},
        {keys::R_RedCircle, "R_RedCircle"},
        {keys::level_played, "level_played"},
        {keys::level_Unlocked, "level_Unlocked"},
        {keys::Failed, "Failed"},
        {keys::Demo, "Demo"},
        {keys::AdStatus, "AdStatus"},
    };
    // The numbered keys are indexed by aircraft number, 1 to 6.
    for (int n = 1; n <= 6; ++n) {
        const std::string d = std::to_string(n);
        all.push_back({keys::Plan[n], "Plan" + d});
        all.push_back({keys::plane_[n], "plane_" + d});
        all.push_back({keys::planeAlert[n], "plane" + d + "_Alert"});
    }
    return all;
}

TEST(KeysTest, EveryKeyIsSpelledAsTheStoredProgressHasIt) {
    for (const KeySpelling& k : everyKey()) EXPECT_EQ(k.constant, k.stored);
}

TEST(KeysTest, NoTwoNamesShareAKey) {
    const std::vector<KeySpelling> all = everyKey();
    std::set<std::string> distinct;
    for (const KeySpelling& k : all) EXPECT_TRUE(distinct.insert(k.constant).second) << k.constant;
    EXPECT_EQ(distinct.size(), 36u);
}

TEST(KeysTest, ModesAreNumberedAsTheMenusStoreThem) {
    EXPECT_EQ(keys::ModeTraining, 1);
    EXPECT_EQ(keys::ModeMissions, 2);
    EXPECT_EQ(keys::ModeRescue, 3);
}

}  // namespace
}  // namespace sky::test
