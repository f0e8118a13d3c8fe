// Pointer input over the simulated ad: the close button closes once allowed, elsewhere clicks the
// ad, and the game sees none of it while the ad is up.
#include <gtest/gtest.h>

#include "app/desktop/AdOverlayInput.h"
#include "app/desktop/AdOverlayView.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SimulatedAdNetwork.h"

namespace sky {
namespace {

// A left-button press at a position in window units, not pixels, as SDL reports the mouse. The
// empty braces zero the fields left unset.
SDL_Event press(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class AdOverlayInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::startApplication();
        network.settings().closableAfter = 1;
        // The callback only stores the ad. It has run by the time sampleInput returns below, and
        // the assertion there stops a test from going on without an ad.
        network.loadInterstitial("unit", [this](std::shared_ptr<InterstitialAd> loaded,
                                                std::optional<AdError>) { ad = std::move(loaded); });
        network.sampleInput(0);  // the load completes
        ASSERT_TRUE(ad);
        ad->events.onClicked = [this] { ++clicks; };
    }
    // Undoes startApplication, so no runtime state carries over into the next test.
    void TearDown() override { Runtime::clear(); }

    // A window of 640 × 360 units drawn at 1280 × 720 pixels.
    WindowMetrics window{640, 360, 1280, 720};
    SimulatedAdNetwork network;
    std::shared_ptr<InterstitialAd> ad;
    int clicks = 0;
};

TEST_F(AdOverlayInputTest, NothingShownLeavesEveryEventToTheGame) {
    EXPECT_FALSE(AdOverlayInput::handle(press(10, 10), network, window));
    EXPECT_EQ(clicks, 0);
}

TEST_F(AdOverlayInputTest, CloseButtonClosesOnlyOnceClosableAndElsewhereClicks) {
    ad->show();
    // The button's place is worked out in pixels, from the drawable size and not the window size.
    const Rect close = AdOverlayView::closeButton(1280, 720);
    // Window units are half the pixels here.
    const int cx = int(close.center().x / 2), cy = int(close.center().y / 2);

    EXPECT_TRUE(AdOverlayInput::handle(press(cx, cy), network, window));
    EXPECT_NE(network.overlay().kind, AdOverlayKind::None) << "not closable yet";
    EXPECT_EQ(clicks, 0) << "a press on the close button is not a click on the ad";

    // The middle of the window, pixel (640, 360), well away from the close button.
    EXPECT_TRUE(AdOverlayInput::handle(press(320, 180), network, window));
    EXPECT_EQ(clicks, 1);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_TRUE(AdOverlayInput::handle(motion, network, window)) << "the game sees no pointer under the ad";
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(AdOverlayInput::handle(key, network, window)) << "keys still reach the game";

    // The delay is lowered while the ad is already up. Sampling with zero elapsed time is enough
    // to make it closable, so the test need not wait.
    network.settings().closableAfter = 0;
    network.sampleInput(0);
    ASSERT_TRUE(network.overlay().closable);
    EXPECT_TRUE(AdOverlayInput::handle(press(cx, cy), network, window));
    EXPECT_EQ(network.overlay().kind, AdOverlayKind::None);
    // The same press that counted as a click before now goes to the game, and the click count
    // stays at 1.
    EXPECT_FALSE(AdOverlayInput::handle(press(320, 180), network, window));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace sky
