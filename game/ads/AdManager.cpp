/*
 * Drives the advertising SDK for the game: it loads, shows and replaces full-screen ads, creates
 * the banner, and runs the consent form. The kept manager initializes the SDK first and requests
 * an interstitial from the completion callback. A successful load passes through
 * interstitialLoaded or rewardedLoaded, which store the ad and attach handlers; when that ad
 * closes or fails to open, the handler calls the matching load method again. Show requests also
 * raise the shared AppOpenAdController::isShowingAd flag, which a timed AppFalse call lowers. SDK
 * callbacks that use the manager hold a Ref and test it, since they may outlive it.
 */
#include "game/ads/AdManager.h"

#include <array>
#include <charconv>

#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Md5.h"

namespace sky {
namespace {

std::string errorText(const std::optional<AdError>& error) {
    return error ? error->message : std::string();
}

/// A double as the shortest text that reads back to it ("1", "2.5").
std::string doubleText(double v) {
    // The shortest round-trip form of a double needs at most 24 characters, for example
    // -2.2250738585072014e-308, so 32 leaves room to spare.
    std::array<char, 32> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), v);
    return ec == std::errc() ? std::string(buf.data(), end) : std::string("?");
}

std::string paidText(const char* what, const AdValue& value) {
    return std::string(what) + " paid " + std::to_string(value.value) + " " + value.currencyCode + ".";
}

/// The logging handlers every full-screen format shares; `reload` replaces the ad after it closed
/// or failed to open. Handlers hold the ad weakly (it owns them) and keep it alive while they run,
/// since a reload destroys it.
template <class Ad>
void attachFullScreenHandlers(const std::shared_ptr<Ad>& ad, Ref<AdManager> self, const char* what,
                              void (AdManager::*reload)()) {
    // The ad stores these handlers, so capturing the shared_ptr itself would make the ad own
    // itself and never be freed.
    std::weak_ptr<Ad> weak = ad;
    // The handlers run long after this call returns, so they capture their own copy of the text
    // instead of the pointer.
    const std::string name(what);
    ad->events.onPaid = [name](const AdValue& v) { Log::info(paidText(name.c_str(), v)); };
    ad->events.onImpression = [name] { Log::info(name + " recorded an impression."); };
    ad->events.onClicked = [name] { Log::info(name + " was clicked."); };
    ad->events.onFullScreenOpened = [name] { Log::info(name + " full screen content opened."); };
    ad->events.onFullScreenClosed = [name, weak, self, reload] {
        auto keep = weak.lock();
        Log::info(name + " full screen content closed.");
        if (self) (self.get()->*reload)();
    };
    ad->events.onFullScreenFailed = [name, weak, self, reload](const AdError& e) {
        auto keep = weak.lock();
        Log::error(name + " failed to open full screen content with error : " + e.message);
        if (self) (self.get()->*reload)();
    };
}

}  // namespace

// The names given here are also used from code: invoke("AppFalse", ...) in the show methods relies
// on the method being registered under exactly that string, so both must change together.
void AdManager::registerType() {
    TypeRegistry::add<AdManager>("AdManager")
        .field("AppID", &AdManager::AppID)
        .field("BannerID", &AdManager::BannerID)
        .field("InterstitialID", &AdManager::InterstitialID)
        .field("RewardedID", &AdManager::RewardedID)
        .method("ShowInterstitialAd", &AdManager::ShowInterstitialAd)
        .method("LoadInterstitialAd", &AdManager::LoadInterstitialAd)
        .method("LoadRewardedAd", &AdManager::LoadRewardedAd)
        .method("ShowBannerAd", &AdManager::ShowBannerAd)
        .method("CreateBannerView", &AdManager::CreateBannerView)
        .method("DestroyBannerAd", &AdManager::DestroyBannerAd)
        .method("AppFalse", &AdManager::AppFalse)
        .method("ListenToAdEvents", &AdManager::ListenToAdEvents)
        .staticField("instance", &AdManager::instance)
        // The platform's showing flag is the game's state too: a fresh run starts with no ad up.
        .onApplicationStart([] { AppOpenAdController::isShowingAd = false; });
}

// The first manager to wake claims instance, and a later copy returns before setting kept_. That
// flag is what makes start and onDestroy do nothing on the copy, so it neither initializes the SDK
// a second time nor tears anything down.
void AdManager::awake() {
    if (instance && instance.get() != this) {
        Runtime::destroy(&gameObject());
        return;
    }
    instance = this;
    kept_ = true;
    GameObject::dontDestroyOnLoad(gameObject());
}

void AdManager::start() {
    // A copy that is removing itself still reaches its first frame before it is gone.
    if (!kept_) return;
    // The SDK delivers every callback and event on the main thread, in the frame's input phase.
    AdsSdk::current().initialize([self = Ref<AdManager>(this)] {
        if (!self) return;
        Log::info("Ads Initialised");
        self->LoadInterstitialAd();
    });
}

// Each ad is told to destroy itself before its pointer is dropped, because resetting the pointer
// only gives up this object's share. A load still in flight is handled by its own callback, which
// finds the Ref empty and destroys the ad it was given.
void AdManager::onDestroy() {
    if (!kept_) return;
    DestroyBannerAd();
    if (_interstitialAd) _interstitialAd->destroy();
    if (_rewardedAd) _rewardedAd->destroy();
    _interstitialAd.reset();
    _rewardedAd.reset();
}

// The held ad is given up before the new request goes out, so _interstitialAd is empty until the
// load succeeds. A show request in that gap finds nothing ready and starts a further load. This is
// also the reload called by the handlers when an ad closes or fails to open.
void AdManager::LoadInterstitialAd() {
    if (_interstitialAd) {
        _interstitialAd->destroy();
        _interstitialAd.reset();
    }
    Log::info("Loading the interstitial ad.");
    AdsSdk::current().loadInterstitial(
        InterstitialID,
        [self = Ref<AdManager>(this)](std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error) {
            if (self)
                self->interstitialLoaded(std::move(ad), error);
            else if (ad)
                ad->destroy();
        });
}

// An ad delivered together with an error counts as a failure and is destroyed. A failed load is
// not repeated from here; the next ShowInterstitialAd that finds no ad ready requests one.
void AdManager::interstitialLoaded(std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        Log::error("interstitial ad failed to load an ad with error : " + errorText(error));
        if (ad) ad->destroy();
        return;
    }
    Log::info("Interstitial ad loaded with response : " + ad->responseInfo());
    // Two loads can be in flight (a show request while one was pending); the later one wins.
    if (_interstitialAd && _interstitialAd != ad) _interstitialAd->destroy();
    _interstitialAd = std::move(ad);
    // The member is passed because ad was emptied by the move above; passing ad would attach no
    // handlers, and the ad would not be replaced after closing.
    RegisterEventHandlers(_interstitialAd);
}

// The flag goes up before readiness is known, so it stays raised for the scheduled time even when
// no ad appears. Closing the ad does not lower it; only the timed AppFalse does. An ad that is not
// ready leads to a load, and that ad waits for a later request instead of opening by itself.
void AdManager::ShowInterstitialAd() {
    AppOpenAdController::isShowingAd = true;
    invoke("AppFalse", kInterstitialFlagSeconds);
    if (_interstitialAd && _interstitialAd->canShowAd()) {
        Log::info("Showing interstitial ad.");
        _interstitialAd->show();
    } else {
        Log::error("Interstitial ad is not ready yet.");
        LoadInterstitialAd();
    }
}

// Nothing in start calls this, so unless it is called beforehand, the first ShowRewardedAd of a
// run finds no ad and only begins loading one.
void AdManager::LoadRewardedAd() {
    if (_rewardedAd) {
        _rewardedAd->destroy();
        _rewardedAd.reset();
    }
    Log::info("Loading the rewarded ad.");
    AdsSdk::current().loadRewarded(RewardedID, [self = Ref<AdManager>(this)](std::shared_ptr<RewardedAd> ad,
                                                                             std::optional<AdError> error) {
        if (self)
            self->rewardedLoaded(std::move(ad), error);
        else if (ad)
            ad->destroy();
    });
}

// Follows the same rules as interstitialLoaded: an ad with an error is destroyed, and of two
// overlapping loads the later success replaces the earlier ad.
void AdManager::rewardedLoaded(std::shared_ptr<RewardedAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        Log::error("Rewarded ad failed to load an ad with error : " + errorText(error));
        if (ad) ad->destroy();
        return;
    }
    Log::info("Rewarded ad loaded with response : " + ad->responseInfo());
    if (_rewardedAd && _rewardedAd != ad) _rewardedAd->destroy();
    _rewardedAd = std::move(ad);
    RegisterEventHandlers(_rewardedAd);
}

// Stores com before checking readiness. Without a ready ad this call only starts a load: com is
// not run, and it stays in completeActions until the next call replaces it.
void AdManager::ShowRewardedAd(std::function<void()> com) {
    completeActions = std::move(com);
    AppOpenAdController::isShowingAd = true;
    invoke("AppFalse", kRewardedFlagSeconds);
    if (!_rewardedAd || !_rewardedAd->canShowAd()) {
        LoadRewardedAd();
        return;
    }
    _rewardedAd->show([self = Ref<AdManager>(this)](const Reward& reward) {
        Log::info("Rewarded ad rewarded the user. Type: " + reward.type +
                  ", amount: " + doubleText(reward.amount) + ".");
        // Runs only from the SDK's reward callback, not when the ad closes, so closing it without
        // earning the reward gives nothing. An empty callback is accepted and skipped.
        if (self && self->completeActions) self->completeActions();
    });
}

// Replaces any existing banner, so at most one view is held. The handlers go on before
// ShowBannerAd calls load, which lets the outcome of the first load reach the log. Creating the
// view does not request an ad.
void AdManager::CreateBannerView() {
    Log::info("Creating banner view");
    if (_bannerView) DestroyBannerAd();
    _bannerView = AdsSdk::current().createBanner(BannerID, BannerPosition::Top);
    ListenToAdEvents();
}

void AdManager::DestroyBannerAd() {
    if (!_bannerView) return;
    Log::info("Destroying banner view.");
    _bannerView->destroy();
    _bannerView.reset();
}

// Creates the view on first use and keeps it afterwards, so a repeated call asks the same view to
// load again.
void AdManager::ShowBannerAd() {
    if (!_bannerView) CreateBannerView();
    Log::info("Loading banner ad.");
    if (_bannerView) _bannerView->load();
}

void AdManager::AppFalse() {
    AppOpenAdController::isShowingAd = false;
}

// Each assignment replaces the previous handler, so calling this again does not double the log
// lines. The handlers capture nothing and therefore do not depend on the manager's lifetime.
void AdManager::ListenToAdEvents() {
    if (!_bannerView) return;
    BannerView& b = *_bannerView;
    b.onLoaded = [](const std::string& response) {
        Log::info("Banner view loaded an ad with response : " + response);
    };
    b.onLoadFailed = [](const AdError& e) {
        Log::error("Banner view failed to load an ad with error : " + e.message);
    };
    b.events.onPaid = [](const AdValue& v) { Log::info(paidText("Banner view", v)); };
    b.events.onImpression = [] { Log::info("Banner view recorded an impression."); };
    b.events.onClicked = [] { Log::info("Banner view was clicked."); };
    b.events.onFullScreenOpened = [] { Log::info("Banner view full screen content opened."); };
    b.events.onFullScreenClosed = [] { Log::info("Banner view full screen content closed."); };
}

void AdManager::RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& ad) {
    if (ad)
        attachFullScreenHandlers(ad, Ref<AdManager>(this), "Interstitial ad", &AdManager::LoadInterstitialAd);
}

void AdManager::RegisterEventHandlers(const std::shared_ptr<RewardedAd>& ad) {
    if (ad) attachFullScreenHandlers(ad, Ref<AdManager>(this), "Rewarded ad", &AdManager::LoadRewardedAd);
}

// An error in the update ends the step before any form is requested.
void AdManager::OnConsentInfoUpdated(std::optional<AdError> consentError) {
    if (consentError) {
        Log::error(consentError->message);
        return;
    }
    AdsSdk::current().loadAndShowConsentFormIfRequired([](std::optional<AdError> formError) {
        if (formError) {
            Log::error(formError->message);
            return;
        }
        // Asked so the SDK settles its consent state; the game requests ads either way.
        (void)AdsSdk::current().canRequestAds();
    });
}

std::string AdManager::GetDeviceID() {
    const std::optional<std::string> androidId = AndroidBridge::current().secureAndroidId();
    if (!androidId) {
        // Hashing a stand-in would hand every such device one shared identifier.
        Log::error("ADS: the device has no Android id; no device identifier");
        return {};
    }
    // std::string holds the id's UTF-8 bytes as the bridge hands them over.
    // The engine's own MD5: a crypto library would cost the start its loading for one digest.
    const Md5Digest digest = md5(*androidId);
    const unsigned int length = unsigned(digest.size());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    // Each byte gives two digits, high half first, so leading zeros are kept: a byte of 10 becomes
    // "0a" and 175 becomes "af". Sixteen digest bytes thus fill the 32 reserved characters.
    for (unsigned int i = 0; i < length; ++i) {
        out += kHex[digest[i] >> 4];
        out += kHex[digest[i] & 0x0f];
    }
    return out;
}

}  // namespace sky
