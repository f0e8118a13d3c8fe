#include "app/web/WebUrlOpener.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace sky {
namespace {

// With noopener the browser answers null whether or not the tab opened, so only a throw fails.
EM_JS(int, openTab, (const char* url), {
    try {
        window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
        return 1;
    } catch (e) {
        console.error("WEB: cannot open a tab: " + e);
        return 0;
    }
});

}  // namespace

bool WebUrlOpener::open(const std::string& url) {
    if (!openTab(url.c_str())) {
        Log::error("WEB: the browser would not open " + url);
        return false;
    }
    Log::info("WEB: opening " + url);
    return true;
}

}  // namespace sky
