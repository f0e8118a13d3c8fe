/*
 * Drives the simulated ad network through engine frames and checks what its callbacks and its
 * overlay report. A test adjusts the settings, requests an ad and then runs frames, because the
 * result arrives during a frame and not inside the request. A shown ad occupies the overlay until
 * closeOverlay succeeds, which depends on how much time the frames have added up to. The callbacks
 * write into locals of the test, so those must outlive the frames that deliver them.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/platform/Platform.h"

namespace sky {
namespace {

class AdNetworkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::startApplication();
        // The network is registered by address and belongs to the fixture, so TearDown removes it
        // while it is still alive.
        Runtime::addService(&net);
        net.settings() = {};
    }
    void TearDown() override { Runtime::removeService(&net); }
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) Runtime::frame(dt);
    }
    SimulatedAdNetwork net;
};

TEST_F(AdNetworkTest, LoadsCompleteOnTheMainThreadAfterTheirDelay) {
    net.settings().loadDelay = 0.5;
    std::shared_ptr<InterstitialAd> ad;
    bool called = false;
    net.loadInterstitial("unit-i", [&](std::shared_ptr<InterstitialAd> a, std::optional<AdError> e) {
        called = true;
        EXPECT_FALSE(e);
        ad = std::move(a);
    });
    EXPECT_FALSE(called);  // never from inside the request
    // 20 frames of 1/60 s make about 0.33 s, short of the 0.5 s delay; the next 20 bring it to
    // about 0.67 s.
    frames(20);
    EXPECT_FALSE(called);
    frames(20);
    ASSERT_TRUE(called);
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->canShowAd());
    EXPECT_NE(ad->responseInfo().find("unit-i"), std::string::npos);
}

TEST_F(AdNetworkTest, FailedLoadGivesNoAdAndTheConfiguredError) {
    net.settings().fill = false;
    net.settings().loadError = "Network error";
    std::optional<AdError> err;
    // Starts as true so that a callback that never runs fails the test as well.
    bool gotAd = true;
    net.loadRewarded("unit-r", [&](std::shared_ptr<RewardedAd> a, std::optional<AdError> e) {
        gotAd = bool(a);
        err = e;
    });
    frames(1);
    EXPECT_FALSE(gotAd);
    ASSERT_TRUE(err);
    EXPECT_EQ(err->message, "Network error");
}

TEST_F(AdNetworkTest, AnInterstitialShowsOnceAsAnOverlayThatClosesAfterItsDelay) {
    net.settings().closableAfter = 1;
    std::shared_ptr<InterstitialAd> ad;
    net.loadInterstitial("unit-i", [&](auto a, auto) { ad = a; });
    frames(1);
    std::vector<std::string> events;
    ad->events.onFullScreenOpened = [&] { events.push_back("opened"); };
    ad->events.onImpression = [&] { events.push_back("impression"); };
    ad->events.onFullScreenClosed = [&] { events.push_back("closed"); };
    ad->show();
    EXPECT_EQ(net.overlay().kind, AdOverlayKind::Interstitial);
    EXPECT_FALSE(ad->canShowAd());     // spent
    EXPECT_FALSE(net.closeOverlay());  // close button not shown yet
    // 70 frames are about 1.17 s, just past the 1 s after which the overlay may be closed.
    frames(70);
    EXPECT_TRUE(net.overlay().closable);
    // Dropping our handle must not break the overlay: the network keeps the shown ad alive.
    std::weak_ptr<InterstitialAd> weak = ad;
    ad.reset();
    EXPECT_TRUE(net.closeOverlay());
    EXPECT_EQ(net.overlay().kind, AdOverlayKind::None);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "impression", "closed"}));
    // The network's hold on the ad ends with the overlay, so closing it frees the ad once the test
    // has dropped its own handle.
    EXPECT_TRUE(weak.expired());
}

TEST_F(AdNetworkTest, RewardIsPaidOnlyWhenTheAdRanLongEnough) {
    net.settings().closableAfter = 0.5;
    net.settings().rewardAfter = 2;
    for (const bool ranLongEnough : {false, true}) {
        std::shared_ptr<RewardedAd> ad;
        net.loadRewarded("unit-r", [&](auto a, auto) { ad = a; });
        frames(1);
        int rewards = 0;
        ad->show([&](const Reward& r) {
            ++rewards;
            EXPECT_EQ(r.type, "coins");
        });
        // 40 frames are about 0.67 s, enough to close the ad (0.5 s) but not to earn the reward (2
        // s); 150 frames are 2.5 s and pass both.
        frames(ranLongEnough ? 150 : 40);
        EXPECT_TRUE(net.closeOverlay());
        EXPECT_EQ(rewards, ranLongEnough ? 1 : 0);
    }
}

TEST_F(AdNetworkTest, UnshowableAdReportsAFailedShowAndNoOverlay) {
    net.settings().showable = false;
    std::shared_ptr<InterstitialAd> ad;
    net.loadInterstitial("unit-i", [&](auto a, auto) { ad = a; });
    frames(1);
    std::string failure;
    ad->events.onFullScreenFailed = [&](const AdError& e) { failure = e.message; };
    EXPECT_FALSE(ad->canShowAd());
    ad->show();
    EXPECT_FALSE(failure.empty());
    EXPECT_EQ(net.overlay().kind, AdOverlayKind::None);
}

TEST_F(AdNetworkTest, InitialisationAndBannersFollowTheSettings) {
    bool ready = false;
    net.settings().initDelay = 10;
    net.initialize([&] { ready = true; });
    frames(5);
    EXPECT_FALSE(ready);
    // Five frames cover only about 0.08 s of the 10 s delay; this call finishes the pending
    // initialisation without running the remaining time.
    net.completePendingLoads();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(net.initialized());

    auto banner = net.createBanner("unit-b", BannerPosition::Top);
    std::string response;
    banner->onLoaded = [&](const std::string& r) { response = r; };
    banner->load();
    frames(1);
    EXPECT_NE(response.find("unit-b"), std::string::npos);
    EXPECT_EQ(net.liveBanners(), 1);
    banner->destroy();
    // The count drops on destroy() itself, although the test still holds the banner's handle.
    EXPECT_EQ(net.liveBanners(), 0);
}

}  // namespace
}  // namespace sky
