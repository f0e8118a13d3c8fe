#include "app/desktop/DesktopFrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <exception>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>
#ifdef __linux__
#include <malloc.h>
#endif

#include "app/AppHooks.h"
#include "app/AppStart.h"
#include "app/Autopilot.h"
#include "app/FrameTimes.h"
#include "app/Report.h"
#include "app/desktop/AdOverlayInput.h"
#include "app/desktop/DesktopPainter.h"
#include "app/desktop/DesktopWindow.h"
#include "app/desktop/FrameCapture.h"
#include "app/desktop/FrameFigures.h"
#include "app/desktop/FramePacer.h"
#include "app/desktop/SdlInput.h"
#include "engine/audio/Audio.h"
#include "engine/core/ContentRoot.h"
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

// As near the process's start as the program can tell: its static objects are made before main.
const Clock::time_point kProcessStart = Clock::now();

double secondsSince(Clock::time_point origin) {
    return std::chrono::duration<double>(Clock::now() - origin).count();
}

// Every thread of the process, the GL driver's included.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Places the picture beside the prefs file, or in the default prefs folder when that path has no
// folder part. The name is precise to the second, so two shots within one second get the same
// name.
std::filesystem::path screenshotFile() {
    std::filesystem::path folder = Prefs::file().parent_path();
    if (folder.empty()) folder = Prefs::defaultPath().parent_path();
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
    return folder / (std::string("screenshot-") + stamp + ".png");
}

// The default font of the content folder; a content folder without one (test fixtures) borrows
// the source tree's.
std::filesystem::path defaultFont() {
    const std::filesystem::path own = Content::root() / "fonts/DejaVuSans.ttf";
    std::error_code ec;
    if (std::filesystem::exists(own, ec)) return own;
    return ContentRoot::sourceTree() / "fonts/DejaVuSans.ttf";
}

// What the window, the keyboard and the mouse ask of the front end itself, before the game sees them.
struct Requests {
    bool quit = false;
    bool screenshot = false;
    bool suspended = false;
    bool counter = false;  // F3
};

class Session {
  public:
    Session(DesktopWindow& window, DesktopPainter& painter, SdlInput& input)
        : window_(window), painter_(painter), input_(input) {}

    void resized() {
        int ww = 0, wh = 0, pw = 0, ph = 0;
        window_.windowSize(ww, wh);
        window_.drawableSize(pw, ph);
        input_.setWindowSize(ww, wh, pw, ph);
        painter_.setDrawableSize(pw, ph);
        Screen::setSize(pw, ph);
        UiScreen::setSize(pw, ph);
    }

    // Minimising can bring both a focus-lost and a minimised event; the flag makes the second a
    // no-op. Held inputs are released because a key let go while another window has focus sends no
    // key-up here, and would stay pressed.
    void suspend(Requests& r) {
        if (r.suspended) return;
        r.suspended = true;
        input_.releaseAll();
        Prefs::saveIfChanged();
    }

    bool adTakes(const SDL_Event& e) {
        // Sizes are read afresh for each event, so the hit test is right even straight after a
        // resize.
        WindowMetrics m;
        window_.windowSize(m.windowWidth, m.windowHeight);
        window_.drawableSize(m.pixelWidth, m.pixelHeight);
        return AdOverlayInput::handle(e, SimulatedAdNetwork::shared(), m);
    }

    void poll(Requests& r) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    r.quit = true;
                    break;
                case SDL_WINDOWEVENT:
                    switch (e.window.event) {
                        case SDL_WINDOWEVENT_SIZE_CHANGED:
                            resized();
                            break;
                        case SDL_WINDOWEVENT_FOCUS_LOST:
                        case SDL_WINDOWEVENT_MINIMIZED:
                            suspend(r);
                            break;
                        case SDL_WINDOWEVENT_FOCUS_GAINED:
                        case SDL_WINDOWEVENT_RESTORED:
                            r.suspended = false;
                            break;
                        default:
                            break;
                    }
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    SDL_GameControllerOpen(e.cdevice.which);
                    break;
                case SDL_KEYDOWN:
                    if (e.key.repeat) break;
                    if (e.key.keysym.scancode == SDL_SCANCODE_F11 ||
                        (e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT))) {
                        window_.toggleFullscreen();
                        break;
                    }
                    if (e.key.keysym.scancode == SDL_SCANCODE_F12) r.screenshot = true;
                    if (e.key.keysym.scancode == SDL_SCANCODE_F3) {
                        r.counter = !r.counter;
                        break;
                    }
                    input_.handle(e);
                    break;
                default:
                    if (!adTakes(e)) input_.handle(e);
                    break;
            }
        }
    }

  private:
    DesktopWindow& window_;
    DesktopPainter& painter_;
    SdlInput& input_;
};

// What the start loads beside the opening window, in the order it always had: the game, the sound
// device, the font's glyphs and the painter, then the first scene.
struct FirstLoad {
    bool started = false;   // startApp done
    bool prepared = false;  // the painter is ready for its GL part and installed
    bool loaded = false;    // the first scene is in
    std::string error;
    std::exception_ptr thrown;

    void run(const AppOptions& options, InputSource& input, DesktopPainter& painter) {
        started = startApp(options, input, error);
        if (!started) return;
        Audio::openDefault();
        painter.setDrawableSize(options.size.width, options.size.height);
        prepared = painter.prepare(defaultFont(), error);
        if (!prepared) return;
        painter.install();
        loaded = loadFirstScene(options.scene, error);
    }
};

void printFrameTimes(std::ostream& out, double firstFrameMs, const FrameTimes& times) {
    // Times are kept in microseconds: a median of 16667 prints as 16.667 ms and about 60 fps. A
    // zero median prints 0 fps instead of dividing by zero.
    out << "first frame on screen: " << firstFrameMs << " ms\n"
        << "frames: " << times.count() << ", median " << double(times.medianMicros()) / 1000.0 << " ms ("
        << (times.medianMicros() > 0 ? 1e6 / double(times.medianMicros()) : 0.0) << " fps), max "
        << double(times.maxMicros()) / 1000.0 << " ms\n";
}

}  // namespace

bool writeDesktopScreenshot(const std::filesystem::path& file, std::string& error) {
    return FrameCapture::write(file, error);
}

int runDesktop(const AppOptions& options, const DesktopRun& run) {
    const Clock::time_point started = Clock::now();
#if defined(__linux__) && defined(__GLIBC__)
    // One heap for every thread: the loading thread, the sound mixer and the GL driver's workers
    // would each get an arena of their own, about 2 MB more resident in flight, for no measurable
    // gain in frame time.
    mallopt(M_ARENA_MAX, 1);
    // Blocks from 128 KiB up get pages of their own, returned when freed. Left to slide, the threshold
    // climbs to megabytes with the driver's first shader builds, and from then on big passing buffers
    // (its builds', reserved storage touched only in part) stay resident in the heap: about 1 MB. The
    // heap's top is still given back, but only past a few megabytes, as giving back every free stretch
    // over 128 KiB cost each frame page faults for the driver's passing buffers.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
    // Game controllers join after the first frame: nothing on the first picture needs them.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << kName << "cannot open a window: " << SDL_GetError() << "; use --headless\n";
        return 2;
    }
    struct SdlQuit {
        ~SdlQuit() { SDL_Quit(); }
    } sdlQuit;

    int status = 0;
    {
        DesktopWindow window;  // first made, last gone: whatever holds GL objects goes before it
        SdlInput input;
        struct Unplug {
            ~Unplug() { Input::setSource(nullptr); }
        } unplug;
        // With --autopilot the pilot flies through the same inputs: the window's attract mode.
        Autopilot* pilot = appHooks().autopilot;
        DesktopPainter painter;
        struct Uninstall {
            DesktopPainter& p;
            ~Uninstall() { p.uninstall(); }
        } uninstall{painter};

        // Opening the window and its GL context is most of the start; the game, the sound and the
        // first scene need neither, so they load meanwhile. Until the join the window thread only
        // talks to SDL and the GL, and the loading thread never does.
        FirstLoad load;
        std::thread loading([&] {
            try {
                load.run(options, pilot ? pilot->wrap(input) : input, painter);
            } catch (...) {
                load.thrown = std::current_exception();
            }
        });
        std::string error;
        const bool opened = window.open(options.size.width, options.size.height, options.msaa, error);
        loading.join();
        if (load.thrown) std::rethrow_exception(load.thrown);
        if (!opened) {
            // Nothing of this run is saved: the player never saw it.
            if (load.started) Runtime::clear();
            Audio::useDevice(nullptr);
            std::cerr << kName << "cannot open a window: " << error << "; use --headless\n";
            return 2;
        }
        Log::info(std::string("DESKTOP: ") + SDL_GetCurrentVideoDriver() + " window, " +
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
                  reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
                  (window.multisampled() ? ", " + std::to_string(window.samples()) + "x multisampling"
                                         : std::string()));
        const bool vsync = run.paced && window.setVsync(true);
        if (!run.paced) window.setVsync(false);
        if (!load.loaded) {
            std::cerr << kName << load.error << "\n";
            if (load.prepared) finishApp();
            return 2;
        }
        if (!painter.initGl(error)) {
            std::cerr << kName << error << "\n";
            Runtime::clear();
            Audio::useDevice(nullptr);
            return 2;
        }
        Session session(window, painter, input);
        session.resized();
        FrameCapture::clear();

        if (options.autopilot && pilot) pilot->setEngaged(true);

        FramePacer pacer;
        FrameTimes times(1 << 16);
        FrameFigures figures;
        figures.start(secondsSince(started), processCpuSeconds());
        const bool flying = options.autopilot && pilot;
        Requests requests;
        double elapsed = 0, firstFrameMs = 0;
        std::int64_t frames = 0;
        const bool captureEachFrame = !options.screenshot.empty() && !options.frames && !options.seconds;
        for (;;) {
            session.poll(requests);
            if (requests.quit || Application::quitRequested()) break;
            // A measured flight ends with the level, as it does headless.
            if (options.report && flying && appHooks().report.outcomeNow() != "none") break;
            if (requests.suspended && (SDL_GetWindowFlags(window.sdl()) & SDL_WINDOW_MINIMIZED)) {
                SDL_WaitEventTimeout(nullptr, 100);  // a minimised game does not run
                pacer.tick(options.fps);
                continue;
            }
            const int fps = Application::targetFrameRate() > 0 ? Application::targetFrameRate() : options.fps;
            const float dt = pacer.tick(fps);
            const Clock::time_point begin = Clock::now();
            painter.setCounter(requests.counter ? figures.counter() : std::string_view());
            Runtime::frame(dt);
            ++frames;
            elapsed += dt;
            // A scene that fails to load during play keeps the player where they were: the error line is
            // already in the log, and closing the window on them would lose the game for one missing file.
            SceneManager::takeLoadFailure();
            const bool last = (options.frames && frames >= *options.frames) ||
                              (options.seconds && elapsed >= *options.seconds - 1e-6);
            int pw = 0, ph = 0;
            window.drawableSize(pw, ph);
            if ((last || captureEachFrame) && !options.screenshot.empty()) FrameCapture::capture(pw, ph);
            if (requests.screenshot) {
                requests.screenshot = false;
                FrameCapture::capture(pw, ph);
                const std::filesystem::path file = screenshotFile();
                if (FrameCapture::write(file, error))
                    Log::info("DESKTOP: screenshot written to " + file.string());
                else
                    Log::error("DESKTOP: screenshot: " + error);
            }
            window.swap();
            const Clock::time_point end = Clock::now();
            times.record(std::chrono::duration_cast<std::chrono::microseconds>(end - begin).count());
            figures.frame(std::chrono::duration<double>(end - started).count(), processCpuSeconds(),
                          painter.stats());
            if (frames == 1) {
                firstFrameMs = std::chrono::duration<double, std::milli>(end - kProcessStart).count();
                SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
            }
            if (last) break;
            // Vsync gives the display's rate; a lower target rate (a game's request) still holds.
            if (run.paced && (!vsync || fps < window.refreshRate() - 1)) pacer.waitForNextFrame(fps);
        }

        if (status == 0 && !options.screenshot.empty() && !FrameCapture::write(options.screenshot, error)) {
            std::cerr << kName << "--screenshot " << options.screenshot.string() << ": " << error << "\n";
            status = 2;
        }
        if (!finishApp() && status == 0) status = 1;
        Audio::useDevice(nullptr);
        if (run.frameTimes) printFrameTimes(*run.frameTimes, firstFrameMs, times);
        if (options.report) {
            nlohmann::ordered_json report = makeReport(frames, times, appHooks().report);
            figures.addTo(report);
            report["first_frame_ms"] = std::round(firstFrameMs * 10.0) / 10.0;
            std::cout << report.dump() << std::endl;
        }
    }
    return status;
}

}  // namespace sky
