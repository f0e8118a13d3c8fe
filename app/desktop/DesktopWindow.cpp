/*
 * Opens an SDL window together with a GL context, trying less demanding settings until one works.
 * open() chooses the sample count, openAny() runs through the fallbacks, and tryOpen() makes a
 * single attempt that leaves no window behind when it fails. Without a requested count a GPU
 * window is opened twice, so GL objects may be made only after open() has returned.
 */
#include "app/desktop/DesktopWindow.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "app/desktop/GlProgram.h"

namespace sky {

// Looks for known names anywhere in the lowercased string, so "GDI Generic" matches "gdi generic"
// whatever surrounds it.
bool isSoftwareRenderer(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    constexpr std::array<std::string_view, 7> kSoftware = {
        "llvmpipe",          "softpipe",    "swrast",     "software rasterizer",
        "software renderer", "swiftshader", "gdi generic"};
    return std::any_of(kSoftware.begin(), kSoftware.end(),
                       [&](std::string_view name) { return lower.find(name) != std::string::npos; });
}

DesktopWindow::~DesktopWindow() {
    close();
}

// The context goes before its window, and the null pointers let open() start over and the
// destructor call this again.
void DesktopWindow::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

bool DesktopWindow::tryOpen(int width, int height, bool es, int samples) {
    // SDL reads these attributes when it creates the window and context, so they are set first,
    // and the reset drops what an earlier attempt asked for.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window_ = SDL_CreateWindow("Skyroute", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    GlProgram::setEs(es);
    // This is the count asked for, not one read back from the driver.
    samples_ = samples;
    if (samples > 0) glEnable(GL_MULTISAMPLE);
    return true;
}

// With samples = 4 the attempts are core with 4 samples, core with none, then ES with none; with 0
// the first is skipped. SDL's error afterwards is that of the last attempt.
bool DesktopWindow::openAny(int width, int height, int samples) {
    return (samples > 0 && tryOpen(width, height, false, samples)) || tryOpen(width, height, false, 0) ||
           tryOpen(width, height, true, 0);
}

bool DesktopWindow::open(int width, int height, std::optional<int> samples, std::string& error) {
    // Without a request the renderer decides, and only a context tells which renderer it is: open
    // without samples (the software case needs nothing more) and reopen for a GPU.
    if (!openAny(width, height, samples.value_or(0))) {
        error = SDL_GetError();
        return false;
    }
    // An explicit 0 counts as a request too and ends here, without the reopening below.
    if (samples) return true;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || isSoftwareRenderer(renderer)) return true;
    // A window's pixel format is fixed once it is made, so changing the sample count takes a new
    // window as well as a new context.
    close();
    if (openAny(width, height, 4)) return true;
    error = SDL_GetError();
    return false;
}

// Switching off returns false even when it succeeds; the result says only whether vsync is now on.
bool DesktopWindow::setVsync(bool on) {
    return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0 && on;
}

int DesktopWindow::refreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

void DesktopWindow::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace sky
