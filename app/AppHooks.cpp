/*
 * Hands out one process-wide hook table with its UI driver already plugged in.
 */
#include "app/AppHooks.h"

#include "app/UiQueryDriver.h"

namespace sky {

AppHooks& appHooks() {
    static UiQueryDriver ui;
    static AppHooks hooks = [] {
        AppHooks h;
        h.ui = &ui;
        return h;
    }();
    return hooks;
}

}  // namespace sky
