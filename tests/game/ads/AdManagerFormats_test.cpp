// The rewarded and banner formats, the consent step, and the one manager kept across scenes.
#include "tests/game/ads/AdsFixture.h"

namespace sky::test {
namespace {

TEST_F(AdsTest, ARewardedRequestWithoutAnAdLoadsAndNeverRunsItsAction) {
    AdManager& ads = startedManager();
    int paid = 0;
    // The flag goes up with the request, even though there is no ad to show yet. The action must
    // not run later either, neither when the load finishes nor when the ad reports that it closed.
    ads.ShowRewardedAd([&] { ++paid; });
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    EXPECT_EQ(infos("Loading the rewarded ad."), 1);
    ASSERT_EQ(sdk.rewardedLoads.size(), 1u);
    EXPECT_EQ(sdk.rewardedLoads[0].adUnit, "reward-first");
    auto ad = sdk.fillRewarded(0);
    EXPECT_EQ(infos("Rewarded ad loaded with response : resp-r"), 1) << allLines();
    EXPECT_EQ(ad->shows, 0);  // loading is all that request does
    ad->events.onFullScreenClosed();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Log::errorCount(), 0u) << allLines();
}

TEST_F(AdsTest, TheRewardedFlagStaysUpFiftySecondsNotFive) {
    AdManager& ads = startedManager();
    ads.ShowRewardedAd({});
    runFor(10);
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    // The two runs add up to 49.8 s, just short of the limit, and the 0.4 s below brings them to
    // 50.2 s. The margins keep the test clear of rounding in the frame times.
    runFor(39.8f);
    EXPECT_TRUE(AppOpenAdController::isShowingAd);
    runFor(0.4f);
    EXPECT_FALSE(AppOpenAdController::isShowingAd);
}

TEST_F(AdsTest, AFreshRunStartsWithNoAdShowing) {
    AdManager& ads = startedManager();
    ads.ShowRewardedAd({});
    ASSERT_TRUE(AppOpenAdController::isShowingAd);
    // The flag is static and does not go away with the objects of the old run, so starting the
    // application has to clear it. Otherwise a run that ended during an ad would leave the next
    // one with the flag up.
    Runtime::startApplication();
    EXPECT_FALSE(AppOpenAdController::isShowingAd);
}

TEST_F(AdsTest, AnEarnedRewardIsLoggedAndRunsTheLatestStoredAction) {
    AdManager& ads = startedManager();
    std::vector<int> ran;
    ads.ShowRewardedAd([&] { ran.push_back(1); });  // no ad yet: only loads
    auto ad = sdk.fillRewarded(0);
    // The ad is there now, so this call shows it. Its action replaces the one stored by the first
    // call, and the reward therefore runs 2 and not 1.
    ads.ShowRewardedAd([&] { ran.push_back(2); });
    ASSERT_EQ(ad->shows, 1);
    ASSERT_TRUE(ad->earn);
    // The test plays the network's part by running the reward callback itself. Closing the ad is a
    // separate event.
    ad->earn(Reward{"coins", 2.5});
    EXPECT_EQ(infos("Rewarded ad rewarded the user. Type: coins, amount: 2.5."), 1) << allLines();
    EXPECT_EQ(ran, std::vector<int>{2});
    ad->events.onFullScreenClosed();
    EXPECT_EQ(infos("Rewarded ad full screen content closed."), 1);
    EXPECT_TRUE(ad->destroyed);
    // One load came from the first request and one from closing the ad, which drops the used ad
    // and fetches the next.
    EXPECT_EQ(sdk.rewardedLoads.size(), 2u);
}

TEST_F(AdsTest, RewardedFailuresAreErrorLinesAndReload) {
    AdManager& ads = startedManager();
    ads.LoadRewardedAd();
    sdk.failRewarded(0, AdError{"Timeout."});
    EXPECT_EQ(errors("Rewarded ad failed to load an ad with error : Timeout."), 1) << allLines();
    EXPECT_FALSE(ads._rewardedAd);
    ads.LoadRewardedAd();
    // Index 1 is the second load, because the failed one keeps index 0.
    auto ad = sdk.fillRewarded(1);
    ad->events.onFullScreenFailed(AdError{"Expired."});
    EXPECT_EQ(errors("Rewarded ad failed to open full screen content with error : Expired."), 1);
    // Two loads were asked for above, and the third follows from the failure to open.
    EXPECT_EQ(sdk.rewardedLoads.size(), 3u);
    // The test still holds the ad, so its handlers can be run one by one to check their log lines,
    // although the manager has already asked for another.
    ad->events.onPaid(AdValue{7, "USD"});
    ad->events.onImpression();
    ad->events.onClicked();
    ad->events.onFullScreenOpened();
    for (const char* line : {"Rewarded ad paid 7 USD.", "Rewarded ad recorded an impression.",
                             "Rewarded ad was clicked.", "Rewarded ad full screen content opened."})
        EXPECT_EQ(infos(line), 1) << line;
}

TEST_F(AdsTest, TheBannerIsMadeOnceAtTheTopLoadedOnRequestAndReplacedWhenRemade) {
    AdManager& ads = startedManager();
    ads.ShowBannerAd();
    ASSERT_EQ(sdk.banners.size(), 1u);
    auto first = sdk.banners[0];
    EXPECT_EQ(first->adUnit, "banner-first");
    EXPECT_EQ(first->position, BannerPosition::Top);
    EXPECT_EQ(first->loads, 1);
    // The second call reuses the view and just loads again, so the count of banners stays at 1
    // while its loads go to 2.
    ads.ShowBannerAd();
    EXPECT_EQ(sdk.banners.size(), 1u);
    EXPECT_EQ(first->loads, 2);
    EXPECT_EQ(infos("Creating banner view"), 1);
    EXPECT_EQ(infos("Loading banner ad."), 2);
    // Making a view while one exists destroys the old one first, so two banners never stand on the
    // screen together.
    ads.CreateBannerView();
    EXPECT_EQ(infos("Destroying banner view."), 1);
    EXPECT_TRUE(first->destroyed);
    ASSERT_EQ(sdk.banners.size(), 2u);
    EXPECT_EQ(ads._bannerView, sdk.banners[1]);
    ads.DestroyBannerAd();
    ads.DestroyBannerAd();  // nothing left: no second line
    // One line came from the remake and one from the first DestroyBannerAd.
    EXPECT_EQ(infos("Destroying banner view."), 2);
    EXPECT_FALSE(ads._bannerView);
}

TEST_F(AdsTest, BannerEventsAreLogged) {
    AdManager& ads = startedManager();
    ads.ShowBannerAd();
    // The view has its handlers from the manager by now, so running them directly stands for the
    // network's events.
    BannerView& b = *ads._bannerView;
    b.onLoaded("resp-b");
    b.onLoadFailed(AdError{"No fill."});
    // A negative amount is logged as it comes, without clamping.
    b.events.onPaid(AdValue{-3, "JPY"});
    b.events.onImpression();
    b.events.onClicked();
    b.events.onFullScreenOpened();
    b.events.onFullScreenClosed();
    EXPECT_EQ(infos("Banner view loaded an ad with response : resp-b"), 1) << allLines();
    EXPECT_EQ(errors("Banner view failed to load an ad with error : No fill."), 1);
    for (const char* line :
         {"Banner view paid -3 JPY.", "Banner view recorded an impression.", "Banner view was clicked.",
          "Banner view full screen content opened.", "Banner view full screen content closed."})
        EXPECT_EQ(infos(line), 1) << line;
}

TEST_F(AdsTest, TheConsentStepStopsAtTheFirstError) {
    AdManager& ads = startedManager();
    // Each of the three passes gets one step further. An error here means that no form is
    // requested.
    ads.OnConsentInfoUpdated(AdError{"Consent info unavailable."});
    EXPECT_EQ(errors("Consent info unavailable."), 1);
    EXPECT_EQ(sdk.consentForms, 0);

    ads.OnConsentInfoUpdated(std::nullopt);
    ASSERT_EQ(sdk.consentForms, 1);
    // The form was requested, and this runs its callback with an error. The manager must stop
    // before it asks whether ads may be requested.
    sdk.consentForm(AdError{"Form failed."});
    EXPECT_EQ(errors("Form failed."), 1);
    EXPECT_EQ(sdk.canRequestAdsCalls, 0);

    ads.OnConsentInfoUpdated(std::nullopt);
    sdk.consentForm(std::nullopt);
    EXPECT_EQ(sdk.canRequestAdsCalls, 1);
    // The two errors from the earlier passes; the clean third pass adds none.
    EXPECT_EQ(Log::errorCount(), 2u) << allLines();
}

TEST_F(AdsTest, ASecondSceneManagerRemovesItselfAndTheFirstKeepsItsAd) {
    // The returned ad is held by the test, so its show count can still be read after the scene
    // change.
    auto loaded = managerWithInterstitial();
    AdManager* first = AdManager::instance.get();
    loadScene("ad_second.json");
    frame();  // the copy's start, then its removal; the screen's request
    ASSERT_EQ(AdManager::instance.get(), first);
    // The second scene brings a manager of its own, but the kept one still has the ad unit of the
    // first scene.
    EXPECT_EQ(first->InterstitialID, "inter-first");
    int managers = 0;
    // The comparison counts as 0 or 1, so the sum is the number of live objects with a manager.
    for (const auto& o : Runtime::objects()) managers += o->getComponent<AdManager>() != nullptr;
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(sdk.initializeCalls, 1);
    // The new scene's screen asks the kept manager, which shows the ad loaded in the first scene.
    EXPECT_EQ(loaded->shows, 1);
    // Still the load from the first scene: the removed copy asked for no ad, just as it did not
    // initialize the SDK again.
    EXPECT_EQ(sdk.interstitialLoads.size(), 1u);
    EXPECT_EQ(GameObject::find("Title"), nullptr);  // the first scene itself is gone
}

TEST_F(AdsTest, TheSimulatedNetworkPaysARewardThroughTheStoredAction) {
    SimulatedAdNetwork& net = simulated;
    // The overlay can be closed after 0.2 s and the reward comes after 0.5 s, so the 0.6 s run
    // below passes both.
    net.settings().closableAfter = 0.2;
    net.settings().rewardAfter = 0.5;
    net.settings().rewardAmount = 50;
    // The network is put in place before the scene is loaded, so that the manager finds it when it
    // starts. As a service it also gets its share of each frame, which moves its timers on.
    AdsSdk::set(&net);
    Runtime::addService(&net);
    loadScene("ad_first.json");
    frames(3);
    AdManager& ads = *AdManager::instance;
    int paid = 0;
    // There is no ad yet, so this request just loads. The frame after it lets the simulated
    // network deliver, and the second request then shows the ad.
    ads.ShowRewardedAd([&] { ++paid; });
    frame();
    ads.ShowRewardedAd([&] { ++paid; });
    EXPECT_EQ(net.overlay().kind, AdOverlayKind::Rewarded);
    runFor(0.6f);
    EXPECT_TRUE(net.closeOverlay());
    // Two requests were made but one reward was earned, so the action ran once.
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(infos("Rewarded ad rewarded the user. Type: coins, amount: 50."), 1) << allLines();
}

}  // namespace
}  // namespace sky::test
