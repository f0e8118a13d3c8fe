#include "app/web/BrowserFrame.h"

#include <emscripten.h>

namespace sky {
namespace {

BrowserPace pace = BrowserPace::AnimationFrame;

// A message channel answers after the browser's pending work and before any timer clamp, so
// Immediate is not held to setTimeout's 4 ms floor; a hidden page still throttles both.
EM_ASYNC_JS(void, waitForBrowser, (int animationFrame), {
    await new Promise(function(resume) {
        if (animationFrame) {
            requestAnimationFrame(function() { resume(); });
            return;
        }
        var channel = new MessageChannel();
        channel.port1.onmessage = function() {
            resume();
        };
        channel.port2.postMessage(0);
    });
});

}  // namespace

void setBrowserPace(BrowserPace p) {
    pace = p;
}

void awaitBrowserFrame() {
    waitForBrowser(pace == BrowserPace::AnimationFrame ? 1 : 0);
}

}  // namespace sky

extern "C" EMSCRIPTEN_KEEPALIVE void skyroute_set_pace(int immediate) {
    sky::setBrowserPace(immediate ? sky::BrowserPace::Immediate : sky::BrowserPace::AnimationFrame);
}
