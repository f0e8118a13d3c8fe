#include "app/web/WebFrontEnd.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <chrono>
#include <iostream>

#include "app/AppHooks.h"
#include "app/AppStart.h"
#include "app/Autopilot.h"
#include "app/FrameTimes.h"
#include "app/desktop/AdOverlayInput.h"
#include "app/desktop/DesktopPainter.h"
#include "app/desktop/FramePacer.h"
#include "app/web/WebCanvas.h"
#include "app/web/WebInput.h"
#include "app/web/WebStorage.h"
#include "app/web/WebUrlOpener.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/SimulatedAdNetwork.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiScreen.h"

namespace sky {
namespace {

constexpr const char* kName = "skyroute: ";
using Clock = std::chrono::steady_clock;

// The browser's audio may only start after a tap, and should stop while the page is hidden.
EM_JS(void, setAudioRunning, (int running), {
    if (typeof AL == "undefined" || !AL.contexts) return;
    for (var i in AL.contexts) {
        var ctx = AL.contexts[i];
        if (!ctx || !ctx.audioCtx) continue;
        if (running)
            ctx.audioCtx.resume();
        else
            ctx.audioCtx.suspend();
    }
});

// Everything the page needs between two browser frames; made once, never destroyed (the page
// lives until the tab closes).
struct Page {
    WebCanvas canvas;
    DesktopPainter painter;
    WebInput input;
    WebUrlOpener opener;
    FramePacer pacer;
    FrameTimes times{1 << 16};
    Clock::time_point lastFrame{};
    bool suspended = false;
    bool drawing = false;

    void resized() {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        canvas.windowSize(ww, wh);
        canvas.drawableSize(pw, ph);
        input.sdl().setWindowSize(ww, wh, pw, ph);
        painter.setDrawableSize(pw, ph);
        Screen::setSize(pw, ph);
        // The menus and the HUD scale with the canvas, which is a phone's whole screen.
        UiScreen::setSize(pw, ph);
    }

    bool adTakes(const SDL_Event& e) {
        WindowMetrics m;
        canvas.windowSize(m.windowWidth, m.windowHeight);
        canvas.drawableSize(m.pixelWidth, m.pixelHeight);
        return AdOverlayInput::handle(e, SimulatedAdNetwork::shared(), m);
    }

    void poll() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                resized();
            } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || !adTakes(e)) {
                input.sdl().handle(e);
            }
        }
    }

    void suspend() {
        if (suspended) return;
        suspended = true;
        input.sdl().releaseAll();
        Prefs::saveIfChanged();
        WebStorage::storeChanged();
        setAudioRunning(0);
    }

    void resume() {
        if (!suspended) return;
        suspended = false;
        pacer = FramePacer();  // the time away is not game time
        setAudioRunning(1);
    }

    bool startDrawing(std::string& error) {
        if (drawing) return true;
        if (!canvas.open(error)) return false;
        Log::info(std::string("WEB: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        if (!painter.init(Content::root() / "fonts/DejaVuSans.ttf", error)) return false;
        painter.install();
        resized();
        drawing = true;
        return true;
    }

    // A target rate below the display's is kept by skipping animation frames.
    bool dueForFrame() const {
        const int fps = Application::targetFrameRate();
        if (fps <= 0 || lastFrame == Clock::time_point{}) return true;
        const auto since = std::chrono::duration<double>(Clock::now() - lastFrame).count();
        return since >= 1.0 / double(fps) - 0.004;
    }

    void frame() {
        poll();
        if (suspended || !dueForFrame()) return;
        const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : 60;
        const float dt = pacer.tick(fps);
        const Clock::time_point begin = Clock::now();
        lastFrame = begin;
        Runtime::frame(dt);
        // As on the desktop, a scene that fails to load keeps the player where they were.
        SceneManager::takeLoadFailure();
        WebStorage::storeChanged();
        times.record(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin).count());
    }
};

Page& page() {
    static Page* p = new Page;
    return *p;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden)
        page().suspend();
    else
        page().resume();
    return EM_FALSE;
}

void frameCallback() {
    page().frame();
}

}  // namespace

bool startWebDrawing(std::string& error) {
    Application::setUrlOpener(&page().opener);
    return page().startDrawing(error);
}

int runWeb(const AppOptions& options) {
    Page& p = page();
    std::string error;
    // With --autopilot the pilot flies through the page's own inputs.
    Autopilot* pilot = appHooks().autopilot;
    if (!startApp(options, pilot ? pilot->wrap(p.input) : p.input, error) || !startWebDrawing(error)) {
        std::cerr << kName << error << "\n";
        return 2;
    }
    Audio::openDefault();
    if (!loadFirstScene(options.scene, error)) {
        std::cerr << kName << error << "\n";
        return 2;
    }
    if (options.autopilot && pilot) pilot->setEngaged(true);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
    // 0: the browser's animation frames set the pace; the loop never returns here.
    emscripten_set_main_loop(frameCallback, 0, true);
    return 0;
}

namespace web {

// Called by the page's script.
extern "C" EMSCRIPTEN_KEEPALIVE void skyroute_back() {
    page().input.pressBack();
}

extern "C" EMSCRIPTEN_KEEPALIVE void skyroute_tapped() {
    setAudioRunning(1);
}

// Hands the controls back to the player (0) or to the autopilot (1), as the window's attract mode.
extern "C" EMSCRIPTEN_KEEPALIVE void skyroute_autopilot(int on) {
    if (Autopilot* pilot = appHooks().autopilot) pilot->setEngaged(on != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE int skyroute_frame_median_us() {
    return int(page().times.medianMicros());
}

}  // namespace web

}  // namespace sky
