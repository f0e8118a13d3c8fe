#pragma once
// Finding an object of the running game by the PATH of a scenario file: a path from a scene root
// ("HUD/Panel/Button") or a bare name that exactly one object has. Inactive objects count, objects
// already being destroyed do not. Ambiguity is an error, never a guess.
#include <string>
#include <string_view>

namespace sky {

class GameObject;

struct ObjectLookup {
    GameObject* object = nullptr;
    /// Why nothing was found: "no object \"X\"" or "\"X\" names 2 objects: A/X, B/X".
    std::string error;
};

ObjectLookup findObject(std::string_view path);

}  // namespace sky
