#include "game/mission/NextRouteItem.h"

#include "game/mission/Follow_Checkpoints.h"

namespace sky {

GameObject* nextRouteItem() {
    const Follow_Checkpoints* route = Follow_Checkpoints::Chk_instance.get();
    if (!route) return nullptr;
    for (const Ref<GameObject>& item : route->checkpoints)
        if (GameObject* shown = item.get(); shown && shown->activeInHierarchy()) return shown;
    return nullptr;
}

}  // namespace sky
