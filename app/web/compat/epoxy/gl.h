#pragma once
// The renderer shared with the desktop includes libepoxy's header; in the browser the same
// GLES 3.0 calls come straight from emscripten's WebGL2 bindings.
#include <GLES3/gl3.h>
