// The interstitial kept loaded: initialisation, loads, show requests, the showing flag, and the
// handlers that replace a closed or failed ad at once.
#include "tests/game/ads/AdsFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// The scripted SDK holds the initialisation callback until finishInit, so the test can look at the
// state between the request and its completion.
TEST_F(AdsTest, StartInitialisesOnceAndLoadsTheSceneInterstitialOnlyWhenInitialised) {
    loadScene("ad_first.json");
    EXPECT_EQ(sdk.initializeCalls, 0);  // before the first frame
    frame();
    EXPECT_EQ(sdk.initializeCalls, 1);
    EXPECT_TRUE(sdk.interstitialLoads.empty());
    sdk.finishInit();
    EXPECT_EQ(infos("Ads Initialised"), 1) << allLines();
    EXPECT_EQ(infos("Loading the interstitial ad."), 1);
    ASSERT_EQ(sdk.interstitialLoads.size(), 1u);
    EXPECT_EQ(sdk.interstitialLoads[0].adUnit, "inter-first");
    // Start-up touches no other format and no consent.
    EXPECT_TRUE(sdk.rewardedLoads.empty());
    EXPECT_TRUE(sdk.banners.empty());
    EXPECT_EQ(sdk.consentForms, 0);
    EXPECT_FALSE(sdk.consentUpdate);
    // Half a second of further frames must not ask for initialisation again.
    frames(30);
    EXPECT_EQ(sdk.initializeCalls, 1);
}

// One answer to the first load. With fill false and no error, the SDK hands over neither an ad nor
// a reason.
struct LoadCase {
    const char* name;
    bool fill;
    std::optional<AdError> error;
    // The whole log line, since count compares for equality and not for a part.
    const char* line;
    LogChannel channel;
};

class LoadOutcomeTest : public AdsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadOutcomeTest, LoadOutcomesAreLoggedAndOnlyAnAdWithoutErrorIsHeld) {
    const LoadCase& c = GetParam();
    AdManager& ads = startedManager();
    if (c.fill)
        sdk.fillInterstitial(0);
    else
        sdk.failInterstitial(0, c.error);
    EXPECT_EQ(count(c.channel, c.line), 1) << allLines();
    // The held pointer must follow the fill: set after a success, empty after either kind of
    // failure.
    EXPECT_EQ(bool(ads._interstitialAd), c.fill);
}

// In the last case the message ends right after the colon and space, because there is no error
// text to append.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LoadOutcomeTest,
    ::testing::Values(LoadCase{"filled", true, std::nullopt, "Interstitial ad loaded with response : resp-i",
                               LogChannel::Info},
                      LoadCase{"no fill", false, AdError{"No fill."},
                               "interstitial ad failed to load an ad with error : No fill.",
                               LogChannel::Error},
                      LoadCase{"nothing given", false, std::nullopt,
                               "interstitial ad failed to load an ad with error : ", LogChannel::Error}),
    CaseName());

TEST_F(AdsTest, AnAdDeliveredTogetherWithAnErrorIsNotKept) {
    AdManager& ads = startedManager();
    auto ad = std::make_shared<ScriptedInterstitial>();
    // Calls the recorded callback directly, because fillInterstitial passes no error and
    // failInterstitial passes no ad.
    sdk.interstitialLoads[0].done(ad, AdError{"Internal error."});
    EXPECT_EQ(errors("interstitial ad failed to load an ad with error : Internal error."), 1);
    EXPECT_FALSE(ads._interstitialAd);
    // Not keeping the ad is not enough: the manager must also destroy it.
    EXPECT_TRUE(ad->destroyed);
}

TEST_F(AdsTest, TwoShowRequestsInARowShowTheAdOnceThenReload) {
    auto first = managerWithInterstitial();
    AdManager& ads = *AdManager::instance;
    ads.ShowInterstitialAd();
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(infos("Showing interstitial ad."), 1);
    // The double does not spend itself when shown, so without this line canShowAd would stay true.
    first->showable = false;  // spent, as the SDK reports a shown ad
    ads.ShowInterstitialAd();
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(errors("Interstitial ad is not ready yet."), 1) << allLines();
    // The refused second request is what started this load; the first show started none.
    ASSERT_EQ(sdk.interstitialLoads.size(), 2u);
    EXPECT_EQ(sdk.interstitialLoads[1].adUnit, "inter-first");
    // The spent ad is destroyed before it is replaced.
    EXPECT_TRUE(first->destroyed);
    EXPECT_FALSE(ads._interstitialAd);
    auto second = sdk.fillInterstitial(1, "resp-2");
    EXPECT_EQ(ads._interstitialAd, second);
}

// The flag follows the request and not the ad: it is raised although nothing could be shown.
TEST_F(AdsTest, ARequestBeforeInitialisationReloadsAndStillRaisesAndClearsTheFlag) {
    loadScene("ad_first.json");
    frame();
    AdManager& ads = *AdManager::instance;
    ads.ShowInterstitialAd();
    EXPECT_EQ(errors("Interstitial ad is not ready yet."), 1);
    // finishInit was not called, so this one load comes from the show request and not from
    // start-up.
    EXPECT_EQ(sdk.interstitialLoads.size(), 1u);
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    // At 60 frames a second this is 288 frames, and the 0.4 s below adds 24. The two checks thus
    // stand at 4.8 s and 5.2 s, on either side of the five-second mark.
    runFor(4.8f);
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    runFor(0.4f);
    EXPECT_FALSE(AppOpenAdController::isShowingAd);
}

// No closed event is fired here, so it is passing time alone that clears the flag.
TEST_F(AdsTest, AShownInterstitialStillClearsTheFlagAfterFiveSeconds) {
    managerWithInterstitial();
    AdManager::instance->ShowInterstitialAd();
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    runFor(4.8f);
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    runFor(0.4f);
    EXPECT_FALSE(AppOpenAdController::isShowingAd);
    EXPECT_EQ(Log::errorCount(), 0u) << allLines();
}

// One way for a shown ad to end. The handler is a plain function pointer, so the lambdas in the
// table must not capture anything.
struct EndedAdCase {
    const char* name;
    void (*fire)(InterstitialAd&);
    const char* line;
    LogChannel channel;
};

class ReplacedAdTest : public AdsTest, public ::testing::WithParamInterface<EndedAdCase> {};

TEST_P(ReplacedAdTest, AClosedOrFailedInterstitialIsReplacedAtOnce) {
    const EndedAdCase& c = GetParam();
    auto shown = managerWithInterstitial();
    AdManager::instance->ShowInterstitialAd();
    // Fires the handler by hand, as the double sends no events by itself. No frame runs before the
    // checks, so the second load must be requested inside the handler.
    c.fire(*shown);
    EXPECT_EQ(count(c.channel, c.line), 1) << allLines();
    ASSERT_EQ(sdk.interstitialLoads.size(), 2u);
    EXPECT_TRUE(shown->destroyed);
    // Shows that the replacement is really usable, not merely requested: it is delivered and the
    // next request shows it.
    auto next = sdk.fillInterstitial(1);
    AdManager::instance->ShowInterstitialAd();
    EXPECT_EQ(next->shows, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ReplacedAdTest,
    ::testing::Values(EndedAdCase{"closed", [](InterstitialAd& ad) { ad.events.onFullScreenClosed(); },
                                  "Interstitial ad full screen content closed.", LogChannel::Info},
                      EndedAdCase{
                          "failed",
                          [](InterstitialAd& ad) { ad.events.onFullScreenFailed(AdError{"Ad expired."}); },
                          "Interstitial ad failed to open full screen content with error : Ad expired.",
                          LogChannel::Error}),
    CaseName());

TEST_F(AdsTest, InterstitialTrackingEventsAreLogged) {
    auto ad = managerWithInterstitial();
    // The amount is larger than 32 bits can hold, so a narrowing on its way to the log would
    // change the printed number.
    ad->events.onPaid(AdValue{123456789012LL, "EUR"});
    ad->events.onImpression();
    ad->events.onClicked();
    ad->events.onFullScreenOpened();
    EXPECT_EQ(infos("Interstitial ad paid 123456789012 EUR."), 1) << allLines();
    EXPECT_EQ(infos("Interstitial ad recorded an impression."), 1);
    EXPECT_EQ(infos("Interstitial ad was clicked."), 1);
    EXPECT_EQ(infos("Interstitial ad full screen content opened."), 1);
    EXPECT_EQ(sdk.interstitialLoads.size(), 1u);  // none of these reloads
}

// Both loads are answered in the order they were requested. The manager holds the first ad until
// the second arrives, and must destroy the one it replaces.
TEST_F(AdsTest, TwoLoadsInFlightKeepTheLaterAdAndDestroyTheEarlier) {
    AdManager& ads = startedManager();
    ads.ShowInterstitialAd();  // not ready: a second load while the first is pending
    ASSERT_EQ(sdk.interstitialLoads.size(), 2u);
    auto a = sdk.fillInterstitial(0, "a");
    auto b = sdk.fillInterstitial(1, "b");
    EXPECT_TRUE(a->destroyed);
    EXPECT_FALSE(b->destroyed);
    EXPECT_EQ(ads._interstitialAd, b);
}

// The recorded callback outlives the manager. Calling it late must neither touch the manager nor
// leak the ad: the ad is destroyed and no success line is logged.
TEST_F(AdsTest, ALoadThatEndsAfterTheManagerIsGoneIsDropped) {
    startedManager();
    Runtime::destroy(&AdManager::instance->gameObject());
    // A frame passes before the check, so the destruction requested above has taken effect.
    frame();
    ASSERT_FALSE(AdManager::instance);
    auto late = sdk.fillInterstitial(0);
    EXPECT_TRUE(late->destroyed);
    EXPECT_EQ(infos("Interstitial ad loaded with response : resp-i"), 0);
}

// Runs the whole cycle against the simulated network instead of the scripted double, so loads and
// closing follow its own timing.
TEST_F(AdsTest, TheSimulatedNetworkReplacesAnInterstitialThePlayerClosed) {
    SimulatedAdNetwork& net = simulated;
    net.settings().closableAfter = 0.5;
    // Has to come before the scene is loaded, so that the manager starts against this network.
    AdsSdk::set(&net);
    Runtime::addService(&net);
    loadScene("ad_first.json");
    frames(3);  // start, initialisation, first load
    AdManager& ads = *AdManager::instance;
    ASSERT_TRUE(ads._interstitialAd) << allLines();
    ads.ShowInterstitialAd();
    EXPECT_EQ(net.overlay().kind, AdOverlayKind::Interstitial);
    EXPECT_EQ(net.overlay().adUnit, "inter-first");
    EXPECT_FALSE(net.closeOverlay());  // the close button is not up yet
    // 36 frames, or 0.6 s, which passes the 0.5 s set above for the close button.
    runFor(0.6f);
    EXPECT_TRUE(net.closeOverlay());
    EXPECT_EQ(infos("Interstitial ad full screen content closed."), 1) << allLines();
    // Gives the simulated network one frame to deliver the replacement.
    frame();
    ASSERT_TRUE(ads._interstitialAd);
    EXPECT_TRUE(ads._interstitialAd->canShowAd());
}

}  // namespace
}  // namespace sky::test
