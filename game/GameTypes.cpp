#include "game/GameTypes.h"

#include "game/state/SharedStateTypes.h"

namespace sky {

void registerGameTypes() {
    registerSharedStateTypes();
}

}  // namespace sky
