// Rendered frames of the heaviest level in a real window: mission 1 (Levl1_Final) flown by the
// autopilot and drawn by the desktop renderer at 1280 × 720 into the X display in DISPLAY (./dev bench
// starts Xvfb when there is none). The first 25 s of the flight (take-off and the first rings) are
// flown undrawn, then every frame is drawn and swapped unpaced; later repetitions go on with the same
// flight. Wall time and the whole process's CPU time per frame, the GL driver's threads included,
// with the frame's draw calls and triangles. Budget: 60 fps (16.7 ms wall) and CPU within 1.5× of
// glxgears' at the same size on the same server.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppOptions.h"
#include "app/AppStart.h"
#include "app/AutopilotPilot.h"
#include "app/desktop/DesktopPainter.h"
#include "app/desktop/DesktopWindow.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Application.h"
#include "engine/scene/Content.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kUndrawnFrames = 25 * 60;

class Flight {
  public:
    /// Empty when it is flying; else why not.
    std::string open() {
        if (!std::getenv("DISPLAY")) return "no X display (DISPLAY is unset)";
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("SDL: ") + SDL_GetError();
        std::string error;
        if (!window_.open(kWidth, kHeight, std::nullopt, error)) return "window: " + error;
        window_.setVsync(false);
        sky::Log::setPrinting(false);
        sky::AppOptions options;
        options.prefs = std::filesystem::temp_directory_path() / "skyroute-render-bench-prefs.json";
        std::filesystem::remove(options.prefs);
        options.size = {kWidth, kHeight};
        if (!sky::startApp(options, pilot_.wrap(input_), error)) return error;
        if (!painter_.init(sky::Content::root() / "fonts/DejaVuSans.ttf", error)) return error;
        painter_.setDrawableSize(kWidth, kHeight);
        if (!sky::loadFirstScene("Levl1_Final", error)) return error;
        pilot_.setEngaged(true);
        for (int i = 0; i < kUndrawnFrames; ++i) sky::Runtime::frame(kFrame);
        painter_.install();
        return {};
    }
    void frame() {
        sky::Runtime::frame(kFrame);
        window_.swap();
    }
    const sky::RenderStats& drawn() const { return painter_.stats(); }

  private:
    sky::DesktopWindow window_;
    sky::ScriptedInput input_;
    sky::AutopilotPilot pilot_;
    sky::DesktopPainter painter_;
};

// One flight for every repetition, left to the end of the process: taking the runtime down from a
// static destructor would race the runtime's own statics.
Flight* flight(std::string& error) {
    static Flight* shared = nullptr;
    static std::string why;
    if (!shared && why.empty()) {
        shared = new Flight();
        why = shared->open();
    }
    error = why;
    return why.empty() ? shared : nullptr;
}

void BM_RenderedMissionFrame(benchmark::State& state) {
    std::string error;
    Flight* f = flight(error);
    if (!f) {
        state.SkipWithError(error.c_str());
        return;
    }
    double draws = 0, triangles = 0;
    for (auto _ : state) {
        f->frame();
        draws += f->drawn().drawCalls;
        triangles += double(f->drawn().triangles);
    }
    state.counters["draw_calls"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RenderedMissionFrame)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
