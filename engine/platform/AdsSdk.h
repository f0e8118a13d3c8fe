#pragma once
// The mobile advertising SDK, as the game uses it: initialisation, interstitial, rewarded and banner
// formats with their events, the consent service, and the app-open controller's showing flag.
// All callbacks and events arrive on the main thread, during the frame's input phase.
//
// A new backend (the real SDK on Android) provides: initialize, loadInterstitial, loadRewarded,
// createBanner and the consent calls, and ad objects that implement the classes below.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sky {

struct AdError {
    std::string message;
};

struct AdValue {
    std::int64_t value = 0;  // in micros of the currency, as the network reports it
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

/// The full-screen and tracking events every format has. Unset handlers are skipped.
struct AdEvents {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onFullScreenOpened;
    std::function<void()> onFullScreenClosed;
    std::function<void(const AdError&)> onFullScreenFailed;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
    AdEvents events;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual bool canShowAd() const = 0;
    virtual void show(std::function<void(const Reward&)> onEarned) = 0;
    virtual void destroy() = 0;
    virtual std::string responseInfo() const = 0;
    AdEvents events;
};

enum class BannerPosition { Top, Bottom };

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void load() = 0;
    virtual void destroy() = 0;
    AdEvents events;
    std::function<void(const std::string& response)> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
};

class AdsSdk {
  public:
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd>, std::optional<AdError>)>;
    using RewardedLoaded = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;
    using ConsentDone = std::function<void(std::optional<AdError>)>;

    virtual ~AdsSdk() = default;
    virtual void initialize(std::function<void()> done) = 0;
    virtual bool initialized() const = 0;
    virtual void loadInterstitial(const std::string& adUnit, InterstitialLoaded done) = 0;
    virtual void loadRewarded(const std::string& adUnit, RewardedLoaded done) = 0;
    /// A banner of the standard size for `adUnit`; loads when told to.
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void updateConsentInfo(ConsentDone done) = 0;
    virtual void loadAndShowConsentFormIfRequired(ConsentDone done) = 0;
    virtual bool canRequestAds() const = 0;

    /// The SDK in use: the simulated network unless one was set.
    static AdsSdk& current();
    /// Replaces the SDK (not owned); nullptr returns to the simulated network.
    static void set(AdsSdk* sdk);
};

/// The app-open advertisement controller's class-wide flag: a full-screen ad is showing.
struct AppOpenAdController {
    static inline bool isShowingAd = false;
};

}  // namespace sky
