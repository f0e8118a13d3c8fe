// UI hit testing on a busy menu: 300 widgets (20 panels of 14 buttons) on one canvas, and one finger.
// Budget: 20 µs for the hit test of one touch.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Ui.h"

namespace {

constexpr int kPanels = 20;
constexpr int kButtonsPerPanel = 14;  // 20 panel images + 280 button images = 300 widgets

sky::GameObject* widget(const std::string& name, sky::Transform& parent, sky::Vec2 at, sky::Vec2 size) {
    sky::GameObject* go = sky::GameObject::create(name);
    go->transform().setParent(&parent, false);
    auto* rt = go->addComponent<sky::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    go->addComponent<sky::Image>();
    return go;
}

/// The menu; returns the centre of a button near the end of the hierarchy, under two panels' worth of
/// overlapping widgets.
sky::Vec2 buildMenu() {
    sky::Log::setPrinting(false);
    sky::Runtime::startApplication();
    sky::registerUiTypes();
    sky::UiScreen::setSize(1920, 1080);
    sky::GameObject* root = sky::GameObject::create("Canvas");
    root->addComponent<sky::RectTransform>();
    root->addComponent<sky::Canvas>()->referenceResolution = {1280, 720};
    for (int p = 0; p < kPanels; ++p) {
        // Panels overlap in a 5 × 4 grid of 300 × 200 cells, each 320 × 220.
        sky::GameObject* panel = widget("Panel" + std::to_string(p), root->transform(),
                                        {float(p % 5) * 250, float(p / 5) * 170}, {320, 220});
        for (int b = 0; b < kButtonsPerPanel; ++b) {
            sky::GameObject* button = widget("Button" + std::to_string(b), panel->transform(),
                                             {float(b % 7) * 45, float(b / 7) * 100 + 10}, {40, 90});
            button->addComponent<sky::Button>();
        }
    }
    sky::Runtime::frame(1.0f / 60);
    return sky::Vec2(3 * 250 + 2 * 45 + 20, 3 * 170 + 100 + 55) * 1.5f;
}

void BM_UiHitTest300(benchmark::State& state) {
    const sky::Vec2 point = buildMenu();
    const sky::Graphic* hit = sky::UiEventSystem::instance().raycast(point);
    if (!hit || hit->gameObject().name() != "Button9" || sky::Graphic::live().size() != 300) {
        state.SkipWithError("the menu is not laid out as meant");
        return;
    }
    std::int64_t n = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(sky::UiEventSystem::instance().raycast(point));
        ++n;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
    state.counters["widgets"] = double(sky::Graphic::live().size());
    std::printf("BM_UiHitTest300: %.2f us per hit test of one touch over 300 widgets (budget 20)\n",
                n ? us / double(n) : 0.0);
    sky::Runtime::startApplication();
}
BENCHMARK(BM_UiHitTest300)->Unit(benchmark::kMicrosecond);

// The event pass of a frame with one finger dragging across the menu (hover test and drag delivery).
void BM_UiTouchFrame300(benchmark::State& state) {
    const sky::Vec2 point = buildMenu();
    sky::ScriptedInput device;
    sky::Input::reset();
    sky::Input::setSource(&device);
    device.press(0, point);
    sky::Input::sample(1.0f / 60);
    sky::UiEventSystem::instance().beforeUpdate();
    int i = 0;
    for (auto _ : state) {
        device.move(0, point + sky::Vec2(float(i++ % 40), 0));
        sky::Input::sample(1.0f / 60);
        sky::UiEventSystem::instance().beforeUpdate();
    }
    device.release(0);
    sky::Input::sample(1.0f / 60);
    sky::UiEventSystem::instance().beforeUpdate();
    sky::Input::reset();
    sky::Runtime::startApplication();
}
BENCHMARK(BM_UiTouchFrame300)->Unit(benchmark::kMicrosecond);

}  // namespace
