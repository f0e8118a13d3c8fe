#pragma once
// The ad manager. This declaration carries its single-instance reference.
//
// One manager lives for the whole run: the first one made keeps itself across scene changes and
// later copies remove themselves. It starts the advertising SDK, keeps one interstitial loaded and
// shows it on request, and offers the banner and rewarded formats, the consent step and the
// hashed device identifier. Everything it reports goes to the log; the player never sees it.
//
// Event handlers are attached to each interstitial and rewarded ad as its load succeeds, so a
// closed or failed full-screen ad is replaced at once; the banner's are attached when it is created.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Core.h"
#include "engine/platform/AdsSdk.h"

namespace sky {

class AdManager : public Behaviour {
  public:
    static inline Ref<AdManager> instance;

    static void registerType();

    // Ad-unit identifiers at the advertising network; content settings of the scene.
    std::string AppID;  // not read by the game; kept beside the others for the build
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;

    std::shared_ptr<BannerView> _bannerView;
    std::shared_ptr<InterstitialAd> _interstitialAd;
    std::shared_ptr<RewardedAd> _rewardedAd;
    /// Run when the user earns the reward of the rewarded ad being shown.
    std::function<void()> completeActions;

    /// Seconds the app-open controller's showing flag stays up after each kind of request.
    static constexpr float kInterstitialFlagSeconds = 5;
    static constexpr float kRewardedFlagSeconds = 50;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void ShowInterstitialAd();
    void LoadInterstitialAd();
    void ShowRewardedAd(std::function<void()> com);
    void LoadRewardedAd();
    void ShowBannerAd();
    void CreateBannerView();
    void DestroyBannerAd();
    /// Clears the app-open controller's showing flag (scheduled call "AppFalse").
    void AppFalse();

    /// Logging handlers on the banner's events.
    void ListenToAdEvents();
    void RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad);
    void RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad);
    /// The consent step, given the outcome of the SDK's consent-information update.
    void OnConsentInfoUpdated(std::optional<AdError> consentError);

    /// The identifier the advertising network knows this device by: the MD5 digest of the device's
    /// Android id (UTF-8) as 32 lower-case hexadecimal characters. Empty, with an error line, when the
    /// device has no id or the digest is unavailable.
    static std::string GetDeviceID();

  private:
    void interstitialLoaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error);
    void rewardedLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error);
    /// This is the run's manager (set at creation); copies that remove themselves never are.
    bool kept_ = false;
};

}  // namespace sky
