#pragma once
// Copies of objects made at run time.
#include "engine/core/Math.h"

namespace sky {

class GameObject;
class Transform;

/// Copies `original` with its children and components into the active scene. References inside
/// the copy that pointed into the original subtree point at the matching part of the copy; others
/// are kept. The copy is named like the original and keeps its active flags; when active it gets
/// awake/onEnable at once and start in the next frame. Components whose class is not registered
/// are left out, with an error line.
GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                        Transform* parent = nullptr);

}  // namespace sky
