/*
 * Plays the game with random input until the frame limit, a quit, a failure or a request for a
 * scene that has no file. run() repeats act(), which picks one action by a weighted roll; the
 * actions feed the scripted input and advance the game through step(). That is the one place
 * frames run, and it also notes scenes, quits and failed loads and looks for usable controls at
 * intervals. Whatever ends the run sets over_, and only a recorded failure makes the status 1.
 */
#include "app/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "app/FrameLoop.h"
#include "app/FrameWatchdog.h"
#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiQueries.h"

namespace sky {
namespace {

// Controls are looked for every few frames: often enough for the limit, cheap enough for long soaks.
constexpr int kCheckEvery = 6;

std::string sceneName() {
    const std::string name = SceneManager::activeScene().name;
    return name.empty() ? "(no scene)" : name;
}

// The scene a load failure names ("scene \"NAME\" not loaded: ..."), or empty.
std::string sceneOfLoadFailure(const std::string& failure) {
    // For a failure starting with scene "Levl9" not loaded, the name begins at 7 and the closing
    // quote is at 12, so 5 characters are returned.
    constexpr std::string_view kStart = "scene \"", kEnd = "\" not loaded: ";
    if (!failure.starts_with(kStart)) return {};
    const auto end = failure.find(kEnd, kStart.size());
    return end == std::string::npos ? std::string() : failure.substr(kStart.size(), end - kStart.size());
}

}  // namespace

// Every choice draws from this one generator, so adding or reordering a draw changes all later
// actions of a seed.
Monkey::Monkey(std::uint64_t seed, FrameLoop& loop, ScriptedInput& input)
    : seed_(seed), loop_(loop), input_(input), random_(seed) {}

int Monkey::run(std::ostream& out, std::ostream& err) {
    FrameWatchdog watchdog(kFrameTimeoutSeconds);
    while (!over_) {
        watchdog.beat(loop_.frames());
        act();
    }
    std::string scenes;
    for (const auto& name : scenes_) scenes += (scenes.empty() ? "" : ", ") + name;
    std::string ending;
    if (quit_)
        ending = ", then the game quit";
    else if (!missingScene_.empty())
        ending = ", then it asked for \"" + missingScene_ + "\", not in the content yet";
    out << fmt::format(
               "monkey: seed {}: {} frames, {} taps, {} drags, {} swipes, {} tilts, {} back keys{}; "
               "longest without a control {:.1f} s; scenes: {}",
               seed_, loop_.frames(), taps_, drags_, swipes_, tilts_, backKeys_, ending,
               longestWithoutControl_, scenes)
        << std::endl;
    if (failure_.empty()) return 0;
    err << "skyroute: monkey (seed " << seed_ << ", frame " << loop_.frames() << ", scene " << sceneName()
        << "): " << failure_ << "\n";
    return 1;
}

void Monkey::act() {
    // Each action costs at least this frame, so the run reaches its limit even when the chosen
    // action does nothing.
    if (!step()) return;
    // Looked up afresh: objects of the last lookup may have been destroyed since.
    checkControls();
    if (over_) return;
    // The shares are 45 tap, 12 slider, 8 swipe, 10 tilt, 3 back key, 5 tap anywhere and 17 wait.
    // With no controls, rolls under 45 fall to the slider branch, which then finds none.
    const int roll = randomInt(0, 99);
    if (roll < 45 && !controls_.empty()) {
        tap(controls_[std::size_t(randomInt(0, int(controls_.size()) - 1))]);
    } else if (roll < 57) {
        std::vector<const MonkeyControl*> sliders;
        for (const auto& c : controls_)
            if (c.slider) sliders.push_back(&c);
        if (!sliders.empty()) dragSlider(*sliders[std::size_t(randomInt(0, int(sliders.size()) - 1))]);
    } else if (roll < 65) {
        swipe();
    } else if (roll < 75) {
        tilt();
    } else if (roll < 78) {
        backKey();
    } else if (roll < 83) {
        MonkeyControl anywhere;
        anywhere.rect = {0, 0, float(Screen::width()), float(Screen::height())};
        tap(anywhere);
    } else {
        wait(randomInt(1, 90));
    }
}

void Monkey::tap(const MonkeyControl& control) {
    ++taps_;
    // Taken before any step, because step() can refill controls_, which `control` may point into.
    const Vec2 at = randomPointIn(control.rect);
    input_.press(0, at);
    // Most taps are quick; some are held, for hold buttons and direction pads.
    const int held = randomInt(0, 9) < 7 ? 1 : randomInt(5, 60);
    for (int i = 0; i < held; ++i)
        if (!step()) break;
    // Reached also when a step ended the run, so the finger is not left down.
    input_.release(0);
}

void Monkey::dragSlider(const MonkeyControl& control) {
    ++drags_;
    const Slider& slider = *control.slider;
    const float value = randomFloat(slider.minValue, slider.maxValue);
    const auto drag = UiQueries::sliderDrag(*control.object, value);
    if (!drag.value) return;
    glide(0, drag.value->from, drag.value->to, randomInt(2, 20));
}

void Monkey::swipe() {
    ++swipes_;
    glide(1, randomPoint(), randomPoint(), randomInt(2, 30));
}

// The press gets a frame of its own before the first move. With 4 frames the finger goes to 1/4,
// 2/4, 3/4 and 4/4 of the way, and a fifth step shows the game the end point before the release.
void Monkey::glide(int finger, Vec2 from, Vec2 to, int frames) {
    input_.press(finger, from);
    for (int i = 1; i <= frames && step(); ++i)
        input_.move(finger, from + (to - from) * (float(i) / float(frames)));
    if (!over_) step();
    input_.release(finger);
}

void Monkey::tilt() {
    ++tilts_;
    if (randomInt(0, 9) < 3) {
        input_.setTilt({0.0f, 0.0f, -1.0f});
        return;
    }
    input_.setTilt({randomFloat(-1, 1), randomFloat(-1, 1), randomFloat(-1, 0)});
}

void Monkey::backKey() {
    ++backKeys_;
    input_.pressKeyForOneFrame(Key::Escape);
}

void Monkey::wait(int frames) {
    for (int i = 0; i < frames && step(); ++i) {
    }
}

// False means the run is over and the caller must stop its action.
bool Monkey::step() {
    if (over_) return false;
    if (loop_.limitReached()) {
        over_ = true;
        return false;
    }
    loop_.step();
    if (!loop_.loadFailure().empty()) {
        loadFailed(loop_.loadFailure());
        return false;
    }
    scenes_.insert(sceneName());
    if (Application::quitRequested()) {
        quit_ = true;
        over_ = true;
        return false;
    }
    // This can replace controls_ and can also end the run, hence the fresh look at over_ below.
    if (loop_.frames() % kCheckEvery == 0) checkControls();
    return !over_;
}

void Monkey::checkControls() {
    findUsableControls(controls_);
    // A control last seen at frame 600 and a check at frame 900 make 5 s at 60 frames a second.
    const double without = double(loop_.frames() - lastControlFrame_) * loop_.frameSeconds();
    longestWithoutControl_ = std::max(longestWithoutControl_, without);
    if (!controls_.empty()) {
        lastControlFrame_ = loop_.frames();
        return;
    }
    if (without > kMaxSecondsWithoutControl)
        fail(fmt::format("no shown, usable control for {:.0f} s", without));
}

void Monkey::loadFailed(const std::string& failure) {
    const std::string scene = sceneOfLoadFailure(failure);
    std::error_code ec;
    // Only a file known to be absent ends the run without failure; if the test itself errs, or the
    // file exists, the load counts as failed.
    if (!scene.empty() && !std::filesystem::exists(Content::scenePath(scene), ec) && !ec) {
        missingScene_ = scene;
        over_ = true;
        return;
    }
    fail(failure);
}

void Monkey::fail(const std::string& why) {
    // The first reason is kept.
    if (failure_.empty()) failure_ = why;
    over_ = true;
}

int Monkey::randomInt(int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random_);
}

float Monkey::randomFloat(float lo, float hi) {
    // The distribution needs lo <= hi; an empty or reversed range gives lo and draws nothing.
    return lo >= hi ? lo : std::uniform_real_distribution<float>(lo, hi)(random_);
}

Vec2 Monkey::randomPoint() {
    return {randomFloat(0, float(Screen::width()) - 1), randomFloat(0, float(Screen::height()) - 1)};
}

Vec2 Monkey::randomPointIn(const UiRect& rect) {
    // Near the centre, where a player aims and where the widget was found reachable.
    const Vec2 c = rect.center();
    // Up to a quarter of the size each way: a 100 wide rect centred at 50 is hit between 25 and
    // 75.
    return {c.x + randomFloat(-0.25f, 0.25f) * rect.width, c.y + randomFloat(-0.25f, 0.25f) * rect.height};
}

}  // namespace sky
