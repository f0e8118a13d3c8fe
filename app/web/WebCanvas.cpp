/*
 * Opens an SDL window on the page's canvas with its GLES 3.0 context, and owns both. open() starts
 * SDL's video if needed, sets the context attributes, then makes the window and the context. A
 * failure leaves no window behind, so open() can be tried again.
 */
#include "app/web/WebCanvas.h"

#include <emscripten.h>

#include "app/desktop/GlProgram.h"

namespace sky {
namespace {

// A width of 0 also takes the fallback.
EM_JS(int, pageWidth, (), { return window.innerWidth || 1280; });
EM_JS(int, pageHeight, (), { return window.innerHeight || 720; });

}  // namespace

// The context goes before the window it was made for.
WebCanvas::~WebCanvas() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

bool WebCanvas::open(std::string& error) {
    if (window_) return true;
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL: ") + SDL_GetError();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Resizable: SDL then keeps the canvas at the browser window's size.
    window_ =
        SDL_CreateWindow("Skyroute", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, pageWidth(),
                         pageHeight(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("cannot make the canvas a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("the browser gives no WebGL2: ") + SDL_GetError();
        // Otherwise isOpen() would report true, and the next open() would succeed without a
        // context.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    GlProgram::setEs(true);
    return true;
}

}  // namespace sky
