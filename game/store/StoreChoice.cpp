#include "game/store/StoreChoice.h"

#include "game/store/Store_Manager.h"

namespace sky {

void StoreChoice::registerType() {
    TypeRegistry::add<StoreChoice>("StoreChoice").staticField("kept", &StoreChoice::kept);
}

Store_Manager* StoreChoice::store() const {
    if (Store_Manager* own = getComponent<Store_Manager>()) return own;
    return Store_Manager::instance.get();
}

// Runs after the store's creation step (it resets the choice and reads what is owned) and before the
// store's first frame, which then shows the kept aircraft with its price and ratings.
void StoreChoice::awake() {
    Store_Manager* s = store();
    if (!s) {
        Log::error(gameObject().path() + ": StoreChoice finds no Store_Manager");
        return;
    }
    if (kept < 1 || kept >= int(s->owned_Plane.size())) return;
    if (s->owned_Plane[std::size_t(kept)] != 1) return;
    Store_Manager::plane_number = kept;
    restored_ = true;
}

// The store hides its left arrow when it starts, as it would on the first aircraft.
void StoreChoice::start() {
    if (!restored_) return;
    if (Store_Manager* s = store())
        if (GameObject* previous = s->previous.get()) previous->setActive(true);
}

void StoreChoice::onDestroy() {
    kept = Store_Manager::plane_number;
}

}  // namespace sky
