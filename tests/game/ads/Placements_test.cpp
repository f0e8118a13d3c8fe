// Where the game asks for ads: the interstitial screen and the cross-promotion panel.
#include <vector>

#include "tests/game/ads/AdsFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Stands in for the system browser: it reports success and keeps the addresses in the order they
// were opened.
struct RecordingOpener final : UrlOpener {
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Adds a recorded link opener and two known link targets to the ads fixture, plus helpers that
// find scene objects by path.
class PlacementsTest : public AdsTest {
  protected:
    void SetUp() override {
        // The base set-up starts a fresh application, so it runs before anything is configured on
        // it.
        AdsTest::SetUp();
        opener.opened.clear();
        Application::setUrlOpener(&opener);
        Application::setLinks({{StaticAd_Mode::kShootingLink, "https://store.example/shooting"},
                               {StaticAd_Mode::kBikeLink, "https://store.example/bike"}});
    }
    /// The kept manager of the first scene with an ad loaded, then the placements scene.
    std::shared_ptr<ScriptedInterstitial> placementsWithAd() {
        // The order matters: the manager comes with the first scene and stays when the second is
        // loaded, so the returned ad is still the one it holds.
        auto ad = managerWithInterstitial();
        loadScene("placements.json");
        return ad;
    }
    GameObject& object(const char* path) const {
        GameObject* o = nullptr;
        // Goes through every object, hidden ones included, which is how a test can reach a screen
        // that is not active yet. If several share a path, the last one is returned.
        for (const auto& each : Runtime::objects())
            if (each->path() == path) o = each.get();
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    // Reads the object's own flag and not that of its parents, so a picture can count as shown
    // while its panel is hidden.
    bool shown(const char* path) const { return object(path).activeSelf(); }

    RecordingOpener opener;
};

TEST_F(PlacementsTest, EachActivationOfANewScreenRequestsOneInterstitialAtItsFirstFrame) {
    auto ad = placementsWithAd();
    frame();
    EXPECT_EQ(ad->shows, 0);  // the screen is still hidden
    GameObject& screen = object("PauseScreen");
    screen.setActive(true);
    EXPECT_EQ(ad->shows, 0);  // not before its first frame
    frame();
    EXPECT_EQ(ad->shows, 1);
    frames(10);
    screen.setActive(false);
    frame();
    screen.setActive(true);
    frames(10);
    // A second request would raise one of the two terms: the ad is still showable, so it would
    // count another show, and a refusal would log the error. A sum of 1 therefore proves that
    // hiding and showing the same screen asks for nothing more.
    EXPECT_EQ(ad->shows + errors("Interstitial ad is not ready yet."), 1) << allLines();
}

// The first ads scene is not loaded here, so there is no manager to ask.
TEST_F(PlacementsTest, AScreenWithoutAnAdManagerLogsAndGoesOn) {
    loadScene("placements.json");
    object("PauseScreen").setActive(true);
    frames(2);
    // Two frames ran but one error was logged, so the request is not repeated on each frame.
    EXPECT_EQ(Log::errorCount(), 1u) << allLines();
    EXPECT_TRUE(Log::containsError("PauseScreen"));
    EXPECT_TRUE(sdk.interstitialLoads.empty());
}

TEST_F(PlacementsTest, ThePromotionAlternatesItsPicturesInASevenSecondCycle) {
    loadScene("placements.json");
    // The times count from the start, and the checks stand 0.1 s before and after each switch, at
    // 3, 6, 10, 13 and 17 s. Ad2 shows for 3 s and Ad1 for 4 s, which gives the seven-second
    // cycle.
    struct Step {
        float until;  // seconds since the panel was enabled
        bool ad1;
        bool ad2;
    };
    // First 3 s as the scene has it, then Ad2 for 3 s, Ad1 for 1 + 3 s, and so on.
    const Step steps[] = {{2.9f, true, false},  {3.1f, false, true},  {5.9f, false, true},
                          {6.1f, true, false},  {9.9f, true, false},  {10.1f, false, true},
                          {12.9f, false, true}, {13.1f, true, false}, {16.9f, true, false},
                          {17.1f, false, true}};
    float elapsed = 0;
    for (const Step& s : steps) {
        // Runs only the time since the previous step, for example 3.1 - 2.9 = 0.2 s, or 12 frames.
        runFor(s.until - elapsed);
        elapsed = s.until;
        EXPECT_EQ(shown("Promo/Ad1"), s.ad1) << "at " << s.until;
        EXPECT_EQ(shown("Promo/Ad2"), s.ad2) << "at " << s.until;
    }
}

TEST_F(PlacementsTest, ReEnablingThePanelRestartsFromTheFirstWait) {
    loadScene("placements.json");
    GameObject& panel = object("Promo");
    runFor(2);
    panel.setActive(false);
    // Had the alternation gone on, Ad2 would have appeared after one of these seconds, as 2 of the
    // first 3 had already passed.
    runFor(5);  // a hidden panel does not alternate
    EXPECT_TRUE(shown("Promo/Ad1"));
    panel.setActive(true);
    // Only a wait that starts from zero still shows Ad1 here; resuming the old one would have
    // switched after 1 s.
    runFor(2.9f);
    EXPECT_TRUE(shown("Promo/Ad1"));
    EXPECT_FALSE(shown("Promo/Ad2"));
    runFor(0.2f);
    EXPECT_FALSE(shown("Promo/Ad1"));
    EXPECT_TRUE(shown("Promo/Ad2"));
}

TEST_F(PlacementsTest, DisablingOnlyThePanelBehaviourNeverRunsTwoAlternations) {
    loadScene("placements.json");
    auto* promo = object("Promo").getComponent<StaticAd_Mode>();
    runFor(2);
    promo->setEnabled(false);
    // No frame runs between the two calls. An alternation left over from before would switch 1 s
    // later, so the check at 2.9 s would find Ad2.
    promo->setEnabled(true);  // the alternation starts over, alone
    runFor(2.9f);
    EXPECT_TRUE(shown("Promo/Ad1"));
    EXPECT_FALSE(shown("Promo/Ad2"));
    runFor(0.2f);
    EXPECT_TRUE(shown("Promo/Ad2"));
}

// One button press under one kind of network, with the address expected to open.
struct LinkCase {
    const char* name;
    NetworkReachability network;
    // A pointer to a member function, so the table can name the button handler to call.
    void (StaticAd_Mode::*button)();
    const char* opens;  // nullptr: the no-network panel shows instead
};

class PromotionLinkTest : public PlacementsTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(PromotionLinkTest, PromotionLinksOpenOnlyWithANetwork) {
    const LinkCase& c = GetParam();
    loadScene("placements.json");
    Application::setReachabilityOverride(c.network);
    StaticAd_Mode& promo = *object("Promo").getComponent<StaticAd_Mode>();
    (promo.*c.button)();
    // The two outcomes exclude each other: either one link opens and the panel stays hidden, or
    // nothing opens and the panel appears.
    if (c.opens) {
        EXPECT_EQ(opener.opened, std::vector<std::string>{c.opens});
        EXPECT_FALSE(shown("NoNetwork"));
    } else {
        EXPECT_TRUE(opener.opened.empty());
        EXPECT_TRUE(shown("NoNetwork"));
    }
}

// Each link is tried with a different kind of connection and then offline, so both kinds count as
// a network.
INSTANTIATE_TEST_SUITE_P(
    Networks, PromotionLinkTest,
    ::testing::Values(
        LinkCase{"shooting on carrier data", NetworkReachability::ReachableViaCarrierDataNetwork,
                 &StaticAd_Mode::AdShooting, "https://store.example/shooting"},
        LinkCase{"bike on a local network", NetworkReachability::ReachableViaLocalAreaNetwork,
                 &StaticAd_Mode::AdBike, "https://store.example/bike"},
        LinkCase{"shooting offline", NetworkReachability::NotReachable, &StaticAd_Mode::AdShooting, nullptr},
        LinkCase{"bike offline", NetworkReachability::NotReachable, &StaticAd_Mode::AdBike, nullptr}),
    CaseName());

TEST_F(PlacementsTest, TheButtonsAreReachableByName) {
    loadScene("placements.json");
    Application::setReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    StaticAd_Mode& promo = *object("Promo").getComponent<StaticAd_Mode>();
    // Looks the handler up by its name as text, so renaming the method without its registered name
    // fails here and not at compile time.
    EXPECT_TRUE(promo.callMethod("AdBike"));
    EXPECT_TRUE(promo.callMethod("AdShooting"));
    // The links are expected in the order of the calls, the bike first.
    EXPECT_EQ(opener.opened,
              (std::vector<std::string>{"https://store.example/bike", "https://store.example/shooting"}));
}

}  // namespace
}  // namespace sky::test
