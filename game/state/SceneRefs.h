#pragma once
// Small helpers for the scene references behaviours hold: an unset reference is simply skipped, as
// every behaviour of the game treats a scene object it was not given.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace sky {

/// Set and active itself (its parents may still hide it).
inline bool isShown(const Ref<GameObject>& object) {
    const GameObject* o = object.get();
    return o && o->activeSelf();
}

inline void show(const Ref<GameObject>& object, bool on = true) {
    if (GameObject* o = object.get()) o->setActive(on);
}

inline void setText(const Ref<Text>& label, std::string_view text) {
    if (Text* t = label.get()) t->text.assign(text.data(), text.size());
}

}  // namespace sky
