// The classic store opens on the aircraft chosen when the last store was left, if it is still owned.
#include "game/store/StoreChoice.h"
#include "tests/game/store/StoreFixture.h"

namespace sky::test {
namespace {

class StoreChoiceTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        StoreChoice::registerType();
    }
    void loadWithChoice() {
        load([](Json& doc) {
            for (Json& o : doc["objects"])
                if (o["name"] == "StoreManager") o["components"].push_back({{"type", "StoreChoice"}});
        });
    }
    /// The store's scene is left, as for a level.
    void leave() {
        Runtime::destroyScene(Runtime::activeScene());
        frame();
        ASSERT_EQ(GameObject::find("StoreManager"), nullptr);
    }
};

struct ChoiceCase {
    const char* name;
    int kept;      // the choice noted when the last store was left
    int owned;     // "plane_N" stored as 1 for this one (0: none)
    int expected;  // the aircraft the store opens on
};

class StoreChoiceCases : public StoreChoiceTest, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(StoreChoiceCases, OpensOnTheKeptAircraftOnlyWhileItIsOwned) {
    const ChoiceCase& c = GetParam();
    StoreChoice::kept = c.kept;
    if (c.owned > 0) Prefs::setInt(keys::plane_[c.owned], 1);
    loadWithChoice();
    EXPECT_EQ(Store_Manager::plane_number, c.expected);
    std::string expected(7, '0');
    expected[std::size_t(c.expected)] = '1';
    EXPECT_EQ(models(), expected);
    EXPECT_TRUE(shown("Store/Owned"));
    EXPECT_EQ(shown("Store/Previous"), c.expected > 0) << "the way back to the first aircraft";
    EXPECT_EQ(text("Store/Percent/P0"), c.expected == 3 ? "80 %" : "50 %");
}

INSTANTIATE_TEST_SUITE_P(Store, StoreChoiceCases,
                         ::testing::Values(ChoiceCase{"NoneYet", -1, 0, 0}, ChoiceCase{"First", 0, 0, 0},
                                           ChoiceCase{"OwnedFourth", 3, 3, 3},
                                           ChoiceCase{"NoLongerOwned", 3, 2, 0},
                                           ChoiceCase{"OutOfRange", 9, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreChoiceTest, LeavingTheStoreNotesItsChoiceAndTheNextStoreOpensOnIt) {
    Prefs::setInt(keys::plane_[2], 1);
    loadWithChoice();
    call("plane2_click");
    leave();
    EXPECT_EQ(StoreChoice::kept, 2);
    EXPECT_EQ(Store_Manager::plane_number, 2) << "the level flies it";

    loadWithChoice();
    EXPECT_EQ(Store_Manager::plane_number, 2);
    EXPECT_EQ(models(), "0010000");
    call("Previous_player");
    call("Previous_player");
    EXPECT_EQ(Store_Manager::plane_number, 0);
}

}  // namespace
}  // namespace sky::test
