/*
 * Holds the one screen size shared by the whole UI, starting from the defaults and changed only by
 * setSize() and reset().
 */
#include "engine/ui/UiScreen.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace sky {
namespace {

int gWidth = UiScreen::kDefaultWidth;
int gHeight = UiScreen::kDefaultHeight;

// Initialising this constant is what hands reset() to the runtime; its value is not read.
[[maybe_unused]] const bool kUiScreenFreshStart = Runtime::onFreshStart(&UiScreen::reset);

}  // namespace

void UiScreen::setSize(int width, int height) {
    // Both sides are checked before either is stored, so 1920x0 changes nothing.
    if (width <= 0 || height <= 0) {
        Log::error("UI: screen size " + std::to_string(width) + "x" + std::to_string(height) +
                   " refused; it stays " + std::to_string(gWidth) + "x" + std::to_string(gHeight));
        return;
    }
    gWidth = width;
    gHeight = height;
}

int UiScreen::width() {
    return gWidth;
}
int UiScreen::height() {
    return gHeight;
}

void UiScreen::reset() {
    gWidth = kDefaultWidth;
    gHeight = kDefaultHeight;
}

}  // namespace sky
