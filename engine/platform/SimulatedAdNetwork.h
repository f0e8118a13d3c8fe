#pragma once
// A local stand-in for the advertising network: the desktop build's SDK and the tests' double.
//
// Loads complete after `loadDelay` real seconds (0: in the next frame's input phase), filled or
// failed as configured. A shown interstitial or rewarded ad becomes the overlay, which the player
// can close once `closableAfter` seconds have passed (the desktop draws it with a close button);
// closing pays the reward of a rewarded ad that ran for `rewardAfter` seconds. Tests drive it
// directly: fill, failures, showability, reward events.
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/platform/AdsSdk.h"

namespace sky {

enum class AdOverlayKind { None, Interstitial, Rewarded };

struct AdOverlay {
    AdOverlayKind kind = AdOverlayKind::None;
    std::string adUnit;
    double shownAt = 0;     // real seconds
    bool closable = false;  // the close button is shown
};

class SimulatedAdNetwork final : public AdsSdk, public FrameService {
  public:
    struct Settings {
        bool fill = true;  // loads succeed
        std::string loadError = "No fill.";
        bool showable = true;      // loaded ads report canShowAd
        double initDelay = 0;      // real seconds until initialisation completes
        double loadDelay = 0;      // real seconds until a load completes
        double closableAfter = 3;  // real seconds before the close button shows
        double rewardAfter = 3;    // real seconds of a rewarded ad that earn the reward
        std::string rewardType = "coins";
        double rewardAmount = 1;
        bool consentRequired = false;
        std::string consentError;  // non-empty: the consent update fails with it
    };

    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;
    /// The shared instance, registered with the runtime as a service.
    static SimulatedAdNetwork& shared();

    Settings& settings() { return settings_; }
    /// Forgets every pending load, ad and overlay (application start); keeps the settings.
    void reset();

    // AdsSdk
    void initialize(std::function<void()> done) override;
    bool initialized() const override { return initialized_; }
    void loadInterstitial(const std::string& adUnit, InterstitialLoaded done) override;
    void loadRewarded(const std::string& adUnit, RewardedLoaded done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& adUnit, BannerPosition position) override;
    void updateConsentInfo(ConsentDone done) override;
    void loadAndShowConsentFormIfRequired(ConsentDone done) override;
    bool canRequestAds() const override { return true; }

    // What the player sees, and what a player or a test can do about it.
    const AdOverlay& overlay() const { return overlay_; }
    /// Closes the overlay (pays the reward first when a rewarded ad ran long enough). False when
    /// nothing is shown or the close button is not shown yet and `force` is not set.
    bool closeOverlay(bool force = false);
    /// A click on the shown ad (fires its clicked event).
    void clickOverlay();
    /// The banners made and not destroyed, and whether each has loaded.
    int liveBanners() const;
    int pendingLoads() const { return int(pending_.size()); }
    /// Completes every pending load and initialisation now, whatever their delay.
    void completePendingLoads();

    void sampleInput(float unscaledDt) override;

  private:
    struct Pending {
        double due;
        std::function<void()> complete;
    };
    template <class Base>
    class FullScreenAd;
    class Interstitial;
    class Rewarded;
    class Banner;

    void schedule(double delay, std::function<void()> complete);
    void show(AdOverlayKind kind, const std::string& adUnit, AdEvents* events,
              std::function<void(const Reward&)> onEarned);

    Settings settings_;
    bool initialized_ = false;
    std::vector<Pending> pending_;
    AdOverlay overlay_;
    AdEvents* overlayEvents_ = nullptr;
    std::shared_ptr<void> overlayAd_;  // keeps the shown ad alive while it is on screen
    std::function<void(const Reward&)> overlayReward_;
    std::vector<std::weak_ptr<Banner>> banners_;
    int serial_ = 0;
};

}  // namespace sky
