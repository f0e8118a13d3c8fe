#pragma once
// Scripted runs in the page step frames in a plain loop (the scenario runner's). Between two frames
// the loop hands control back to the browser, which shows the frame and delivers its events; the
// loop's stack is kept meanwhile (Asyncify), so the runner is the same code as the headless one.

namespace sky {

/// How a scripted run waits between frames.
enum class BrowserPace {
    AnimationFrame,  ///< the next requestAnimationFrame, as a player sees it (the default)
    Immediate,       ///< only as long as the browser needs to catch up: runs faster than the display
};

void setBrowserPace(BrowserPace pace);

/// Returns once the browser has had its turn (see BrowserPace).
void awaitBrowserFrame();

}  // namespace sky
