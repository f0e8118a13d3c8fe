#include "app/AppHooks.h"

namespace sky {

AppHooks& appHooks() {
    static AppHooks hooks;
    return hooks;
}

}  // namespace sky
