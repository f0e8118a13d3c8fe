/*
 * Plays an ad network inside the program. Initialisation, loads and consent requests go into a
 * queue with a due time, and sampleInput runs the completions that have come due. A filled
 * full-screen load hands out an ad object that can be shown once; showing it occupies the single
 * overlay, and closeOverlay ends the showing, pays any reward and reports the closing. Ads and
 * banners hold a reference to the network, so it must outlive them. All times are unscaled, so
 * game time scaling does not affect them.
 */
#include "engine/platform/SimulatedAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace sky {
namespace {

AdsSdk* sdkOverride = nullptr;

// Calling an empty std::function throws, so unset handlers are skipped here and callers need no
// check of their own.
template <class... A, class F>
void fire(const F& handler, A&&... args) {
    if (handler) handler(std::forward<A>(args)...);
}

}  // namespace

// What an interstitial and a rewarded ad share: one showing, then spent; shown as the overlay.
template <class Base>
class SimulatedAdNetwork::FullScreenAd : public Base,
                                         public std::enable_shared_from_this<FullScreenAd<Base>> {
  public:
    FullScreenAd(SimulatedAdNetwork& net, std::string unit, int serial)
        : net_(net), unit_(std::move(unit)), serial_(serial) {}
    // Reads the setting at the time of the call, so changing `showable` also affects ads that are
    // already loaded.
    bool canShowAd() const override { return !spent_ && !destroyed_ && net_.settings_.showable; }
    void destroy() override { destroyed_ = true; }
    std::string responseInfo() const override {
        return "{ \"network\": \"simulated\", \"adUnit\": \"" + unit_ +
               "\", \"serial\": " + std::to_string(serial_) + " }";
    }

  protected:
    // A destroyed ad returns silently, while a spent or unshowable one reports a failure. The
    // destroyed test must come first, because canShowAd() is false in that case too.
    void present(AdOverlayKind kind, std::function<void(const Reward&)> onEarned) {
        if (destroyed_) return;
        if (!canShowAd()) {
            fire(this->events.onFullScreenFailed, AdError{"The ad is not ready to be shown."});
            return;
        }
        // Marked before the events fire, so a handler that calls show() on the same ad again gets
        // the failure event, not a second showing.
        spent_ = true;
        // The overlay keeps a plain pointer to this ad's events. Holding the ad here keeps that
        // pointer valid even if the game drops its own reference during the showing.
        net_.overlayAd_ = this->shared_from_this();
        net_.show(kind, unit_, &this->events, std::move(onEarned));
    }

  private:
    SimulatedAdNetwork& net_;
    std::string unit_;
    int serial_;
    bool spent_ = false;
    bool destroyed_ = false;
};

class SimulatedAdNetwork::Interstitial final : public FullScreenAd<InterstitialAd> {
  public:
    using FullScreenAd::FullScreenAd;
    void show() override { present(AdOverlayKind::Interstitial, {}); }
};

class SimulatedAdNetwork::Rewarded final : public FullScreenAd<RewardedAd> {
  public:
    using FullScreenAd::FullScreenAd;
    void show(std::function<void(const Reward&)> onEarned) override {
        present(AdOverlayKind::Rewarded, std::move(onEarned));
    }
};

class SimulatedAdNetwork::Banner final : public BannerView, public std::enable_shared_from_this<Banner> {
  public:
    Banner(SimulatedAdNetwork& net, std::string unit) : net_(net), unit_(std::move(unit)) {}
    void load() override {
        if (destroyed_) return;
        // A weak pointer, so a queued load does not keep alive a banner the game has let go. The
        // completion does nothing if the banner is gone or destroyed by then.
        std::weak_ptr<Banner> self = shared_from_this();
        net_.schedule(
            net_.settings_.loadDelay, [self, fill = net_.settings_.fill, err = net_.settings_.loadError] {
                auto b = self.lock();
                if (!b || b->destroyed_) return;
                if (fill) {
                    b->loaded = true;
                    fire(b->onLoaded, "{ \"network\": \"simulated\", \"adUnit\": \"" + b->unit_ + "\" }");
                    fire(b->events.onImpression);
                } else {
                    fire(b->onLoadFailed, AdError{err});
                }
            });
    }
    // Only sets a flag: later loads and completions see it and do nothing, and liveBanners() stops
    // counting the banner.
    void destroy() override { destroyed_ = true; }
    bool live() const { return !destroyed_; }
    bool loaded = false;

  private:
    SimulatedAdNetwork& net_;
    std::string unit_;
    bool destroyed_ = false;
};

namespace {
[[maybe_unused]] const bool kAdNetworkFreshStart = Runtime::onFreshStart([] { AdsSdk::set(nullptr); });
}  // namespace

AdsSdk& AdsSdk::current() {
    return sdkOverride ? *sdkOverride : SimulatedAdNetwork::shared();
}
void AdsSdk::set(AdsSdk* sdk) {
    sdkOverride = sdk;
}

SimulatedAdNetwork::SimulatedAdNetwork() {
    pending_.reserve(16);
}
SimulatedAdNetwork::~SimulatedAdNetwork() {
    Runtime::removeService(this);
}

SimulatedAdNetwork& SimulatedAdNetwork::shared() {
    static SimulatedAdNetwork network;
    // A static initialiser runs once, so the reset hook is registered a single time however often
    // shared() is called.
    static const bool resetAtStart = Runtime::onFreshStart([] { SimulatedAdNetwork::shared().reset(); });
    (void)resetAtStart;
    Runtime::addService(&network);
    return network;
}

// Queued completions are dropped without being called, so requests still waiting never get an
// answer. Settings and the serial counter are left as they are.
void SimulatedAdNetwork::reset() {
    initialized_ = false;
    pending_.clear();
    overlay_ = {};
    overlayEvents_ = nullptr;
    overlayAd_.reset();
    overlayReward_ = nullptr;
    banners_.clear();
    AppOpenAdController::isShowingAd = false;
}

// The completion is never run from here, so even with a delay of 0 the caller returns before its
// callback arrives.
void SimulatedAdNetwork::schedule(double delay, std::function<void()> complete) {
    pending_.push_back({Time::unscaledTime() + delay, std::move(complete)});
}

void SimulatedAdNetwork::initialize(std::function<void()> done) {
    schedule(settings_.initDelay, [this, done = std::move(done)] {
        // Set before the callback, so code in it already finds the SDK initialised.
        initialized_ = true;
        fire(done);
    });
}

void SimulatedAdNetwork::loadInterstitial(const std::string& adUnit, InterstitialLoaded done) {
    // Taken at the request, so serials follow the order of requests, and a load that fails uses
    // one up too.
    const int serial = ++serial_;
    // The outcome is fixed now: `fill` and the error text are copied into the completion, and
    // changing the settings while the load waits has no effect on it.
    schedule(settings_.loadDelay, [this, adUnit, serial, done = std::move(done), fill = settings_.fill,
                                   err = settings_.loadError] {
        if (fill)
            fire(done, std::make_shared<Interstitial>(*this, adUnit, serial), std::nullopt);
        else
            fire(done, nullptr, AdError{err});
    });
}

void SimulatedAdNetwork::loadRewarded(const std::string& adUnit, RewardedLoaded done) {
    const int serial = ++serial_;
    schedule(settings_.loadDelay, [this, adUnit, serial, done = std::move(done), fill = settings_.fill,
                                   err = settings_.loadError] {
        if (fill)
            fire(done, std::make_shared<Rewarded>(*this, adUnit, serial), std::nullopt);
        else
            fire(done, nullptr, AdError{err});
    });
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBanner(const std::string& adUnit, BannerPosition) {
    auto banner = std::make_shared<Banner>(*this, adUnit);
    // The list does not own the banner, as liveBanners() has to lock each entry; the caller's
    // pointer keeps it alive. The requested position is not used.
    banners_.push_back(banner);
    return banner;
}

void SimulatedAdNetwork::updateConsentInfo(ConsentDone done) {
    std::optional<AdError> err;
    if (!settings_.consentError.empty()) err = AdError{settings_.consentError};
    schedule(0, [done = std::move(done), err] { fire(done, err); });
}

void SimulatedAdNetwork::loadAndShowConsentFormIfRequired(ConsentDone done) {
    // The simulated form is answered at once; a required form is taken as accepted.
    schedule(0, [done = std::move(done)] { fire(done, std::nullopt); });
}

void SimulatedAdNetwork::show(AdOverlayKind kind, const std::string& adUnit, AdEvents* events,
                              std::function<void(const Reward&)> onEarned) {
    // Filled in before any event fires, so handlers already find the overlay in place. It starts
    // as not closable; sampleInput changes that later.
    overlay_ = {kind, adUnit, Time::unscaledTime(), false};
    overlayEvents_ = events;
    overlayReward_ = std::move(onEarned);
    fire(events->onFullScreenOpened);
    fire(events->onImpression);
    // The value is in micros, so 1000 stands for 0.001 US dollars.
    fire(events->onPaid, AdValue{1000, "USD"});
}

bool SimulatedAdNetwork::closeOverlay(bool force) {
    if (overlay_.kind == AdOverlayKind::None) return false;
    // Returns false with the overlay untouched while it is too early to close, unless forced.
    if (!overlay_.closable && !force) return false;
    // A forced close counts as a full viewing. Otherwise the time shown decides: with
    // `rewardAfter` at 5, closing after 3 seconds gives no reward and closing after 5 does.
    const bool earned = overlay_.kind == AdOverlayKind::Rewarded &&
                        (force || Time::unscaledTime() - overlay_.shownAt >= settings_.rewardAfter);
    // Handlers may start new loads or shows; take what we need out of the overlay first.
    AdEvents* events = overlayEvents_;
    auto reward = std::move(overlayReward_);
    // Held until the function returns, because `events` points into the ad and is still used after
    // the overlay has let go of it.
    auto keepAlive = std::move(overlayAd_);
    overlay_ = {};
    overlayEvents_ = nullptr;
    // The reward comes before the closed event, so a closed handler can already tell whether one
    // was earned.
    if (earned) fire(reward, Reward{settings_.rewardType, settings_.rewardAmount});
    fire(events->onFullScreenClosed);
    return true;
}

void SimulatedAdNetwork::clickOverlay() {
    // The pointer is null when nothing is showing, and the click is then ignored.
    if (overlayEvents_) fire(overlayEvents_->onClicked);
}

int SimulatedAdNetwork::liveBanners() const {
    int n = 0;
    for (const auto& w : banners_)
        if (auto b = w.lock(); b && b->live()) ++n;
    return n;
}

// Ignores due times and completes everything queued, for callers that do not want to wait.
void SimulatedAdNetwork::completePendingLoads() {
    // Completions may schedule more (a failed show reloads); run until none is left, bounded.
    for (int round = 0; round < 8 && !pending_.empty(); ++round) {
        // The batch is moved out so that completions can add to pending_ without disturbing the
        // loop; what they add runs in the next round. After eight rounds the rest stays queued for
        // sampleInput.
        auto due = std::move(pending_);
        pending_.clear();
        for (auto& p : due) p.complete();
    }
}

void SimulatedAdNetwork::sampleInput(float) {
    const double now = Time::unscaledTime();
    // Once set, the flag stays set for this showing, even if `closableAfter` is raised later.
    if (overlay_.kind != AdOverlayKind::None && now - overlay_.shownAt >= settings_.closableAfter)
        overlay_.closable = true;
    if (pending_.empty()) return;
    // Goes by index because a completion may grow the vector and invalidate iterators. After an
    // erase the next entry sits at `i`, so `i` does not advance. Entries added meanwhile are
    // checked in this same pass: with `now` at 10, one due at 10.5 stays.
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].due <= now) {
            // Moved out and erased before the call, so the running function is not stored in a
            // vector that it may itself change or clear.
            auto complete = std::move(pending_[i].complete);
            pending_.erase(pending_.begin() + std::ptrdiff_t(i));
            complete();  // may add to pending_
        } else {
            ++i;
        }
    }
}

}  // namespace sky
