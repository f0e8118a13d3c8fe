#pragma once
// The page's canvas as an SDL window with an OpenGL ES 3.0 (WebGL2) context. It fills the browser
// window and follows its size, in device pixels (high-DPI), as a phone's screen does.
#include <SDL.h>

#include <string>

namespace sky {

class WebCanvas {
  public:
    WebCanvas() = default;
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    /// False with SDL's reason.
    bool open(std::string& error);
    bool isOpen() const { return window_ != nullptr; }
    void windowSize(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }
    void drawableSize(int& w, int& h) const { SDL_GL_GetDrawableSize(window_, &w, &h); }

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace sky
