/*
 * Records what the ad manager asks of the SDK and leaves the answers to the test. Requests store
 * their callbacks here, and helpers such as finishInit and fillInterstitial call them later, so a
 * test decides the order of events and can look at the state in between. The fill helpers return
 * the ad they deliver, which lets the test count shows, see destruction or fire events on the
 * object the manager received. No answer comes by itself, so a load stays pending until the test
 * completes it.
 */
#pragma once
// An advertising SDK whose every answer the test gives by hand: initialisation, loads, showability,
// events and rewards happen only when the test says so, and every request is recorded.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/AdsSdk.h"

namespace sky::test {

struct ScriptedInterstitial final : InterstitialAd {
    // A destroyed ad refuses even when the test left it showable.
    bool canShowAd() const override { return showable && !destroyed; }
    // Only counts. The ad does not become spent, so a test that needs that clears showable itself.
    void show() override { ++shows; }
    // Sets a flag instead of freeing anything, so a test holding the shared pointer can still
    // check it afterwards.
    void destroy() override { destroyed = true; }
    std::string responseInfo() const override { return response; }

    bool showable = true;
    bool destroyed = false;
    int shows = 0;
    std::string response;
};

struct ScriptedRewarded final : RewardedAd {
    bool canShowAd() const override { return showable && !destroyed; }
    void show(std::function<void(const Reward&)> onEarned) override {
        ++shows;
        // The reward is not granted here; the test calls the stored function when the player is
        // meant to have earned it. A later show replaces it.
        earn = std::move(onEarned);
    }
    void destroy() override { destroyed = true; }
    std::string responseInfo() const override { return response; }

    bool showable = true;
    bool destroyed = false;
    int shows = 0;
    std::string response;
    std::function<void(const Reward&)> earn;  // what the last show asked to be told
};

struct ScriptedBanner final : BannerView {
    void load() override { ++loads; }
    void destroy() override { destroyed = true; }

    std::string adUnit;
    BannerPosition position = BannerPosition::Bottom;
    int loads = 0;
    bool destroyed = false;
};

class ScriptedAdsSdk final : public AdsSdk {
  public:
    // One recorded request. Entries are not removed once answered, so an index keeps naming the
    // same load in request order.
    struct InterstitialLoad {
        std::string adUnit;
        InterstitialLoaded done;
    };
    struct RewardedLoad {
        std::string adUnit;
        RewardedLoaded done;
    };

    void initialize(std::function<void()> done) override {
        ++initializeCalls;
        // Kept and not called, which leaves initialisation pending until finishInit.
        initDone = std::move(done);
    }
    bool initialized() const override { return initialized_; }
    void loadInterstitial(const std::string& adUnit, InterstitialLoaded done) override {
        interstitialLoads.push_back({adUnit, std::move(done)});
    }
    void loadRewarded(const std::string& adUnit, RewardedLoaded done) override {
        rewardedLoads.push_back({adUnit, std::move(done)});
    }
    std::shared_ptr<BannerView> createBanner(const std::string& adUnit, BannerPosition position) override {
        auto b = std::make_shared<ScriptedBanner>();
        b->adUnit = adUnit;
        b->position = position;
        // The list shares ownership with the caller, so a banner can be inspected after the caller
        // has let it go.
        banners.push_back(b);
        return b;
    }
    // Only the latest callback is kept; an earlier one that was not answered is lost.
    void updateConsentInfo(ConsentDone done) override { consentUpdate = std::move(done); }
    void loadAndShowConsentFormIfRequired(ConsentDone done) override {
        ++consentForms;
        consentForm = std::move(done);
    }
    bool canRequestAds() const override {
        ++canRequestAdsCalls;
        return true;
    }

    /// Completes initialisation.
    void finishInit() {
        // Set before the callback runs, so code inside it already sees initialized() return true.
        initialized_ = true;
        // Empties the stored callback before calling it, so a second finishInit does not run it
        // again.
        if (initDone) std::exchange(initDone, nullptr)();
    }
    /// Answers the interstitial load number `i` with a fresh ad (returned) or an error.
    std::shared_ptr<ScriptedInterstitial> fillInterstitial(std::size_t i, std::string response = "resp-i") {
        auto ad = std::make_shared<ScriptedInterstitial>();
        ad->response = std::move(response);
        // The load must have been requested already: at() throws for an index that is not in the
        // list.
        interstitialLoads.at(i).done(ad, std::nullopt);
        return ad;
    }
    // Passing std::nullopt gives the callback neither an ad nor an error, a case the manager must
    // also handle.
    void failInterstitial(std::size_t i, std::optional<AdError> error) {
        interstitialLoads.at(i).done(nullptr, std::move(error));
    }
    std::shared_ptr<ScriptedRewarded> fillRewarded(std::size_t i, std::string response = "resp-r") {
        auto ad = std::make_shared<ScriptedRewarded>();
        ad->response = std::move(response);
        rewardedLoads.at(i).done(ad, std::nullopt);
        return ad;
    }
    void failRewarded(std::size_t i, std::optional<AdError> error) {
        rewardedLoads.at(i).done(nullptr, std::move(error));
    }

    int initializeCalls = 0;
    std::function<void()> initDone;
    std::vector<InterstitialLoad> interstitialLoads;
    std::vector<RewardedLoad> rewardedLoads;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
    ConsentDone consentUpdate;
    ConsentDone consentForm;
    int consentForms = 0;
    // Mutable because canRequestAds is const yet has to count its calls.
    mutable int canRequestAdsCalls = 0;

  private:
    bool initialized_ = false;
};

}  // namespace sky::test
