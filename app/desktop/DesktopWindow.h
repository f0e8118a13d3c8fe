#pragma once
// The SDL window and its GL context: OpenGL 3.3 core, falling back to OpenGL ES 3.0; resizable,
// high-DPI aware, titled "Skyroute". Multisampling costs a software renderer several times the
// fragment work of the whole frame, so by default only a GPU gets it (4 samples).
#include <SDL.h>

#include <optional>
#include <string>
#include <string_view>

namespace sky {

class DesktopWindow {
  public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// False with SDL's reason. `samples` asks for that many samples per pixel (0: none); unset
    /// means 4 on a GPU and none on a software renderer.
    bool open(int width, int height, std::optional<int> samples, std::string& error);
    /// Vsync on (true when the driver accepted it) or off.
    bool setVsync(bool on);
    void toggleFullscreen();
    void swap() { SDL_GL_SwapWindow(window_); }
    SDL_Window* sdl() const { return window_; }
    void windowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    void drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
    bool multisampled() const { return samples_ > 0; }
    int samples() const { return samples_; }
    /// The refresh rate of the window's display; 60 when the system does not say.
    int refreshRate() const;

  private:
    bool tryOpen(int width, int height, bool es, int samples);
    bool openAny(int width, int height, int samples);
    void close();

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int samples_ = 0;
};

/// Whether a GL_RENDERER string names a renderer that runs on the CPU (Mesa's llvmpipe and
/// softpipe, SwiftShader, Microsoft's and Apple's software renderers).
bool isSoftwareRenderer(std::string_view glRenderer);

}  // namespace sky
