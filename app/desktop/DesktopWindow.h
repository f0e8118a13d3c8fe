#pragma once
// The SDL window and its GL context: OpenGL 3.3 core with 4x multisampling, falling back to no
// multisampling, then to OpenGL ES 3.0; resizable, high-DPI aware, titled "Skyroute".
#include <SDL.h>

#include <string>

namespace sky {

class DesktopWindow {
  public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    /// False with SDL's reason.
    bool open(int width, int height, std::string& error);
    /// Vsync on (true when the driver accepted it) or off.
    bool setVsync(bool on);
    void toggleFullscreen();
    void swap() { SDL_GL_SwapWindow(window_); }
    SDL_Window* sdl() const { return window_; }
    void windowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    void drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }
    bool multisampled() const { return multisampled_; }
    /// The refresh rate of the window's display; 60 when the system does not say.
    int refreshRate() const;

  private:
    bool tryOpen(int width, int height, bool es, int samples);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool multisampled_ = false;
};

}  // namespace sky
