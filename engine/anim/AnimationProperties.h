#pragma once
// Track properties that other modules apply: this module moves transforms and active flags itself,
// while values such as a UI anchored position, a colour, an alpha or a slider value belong to
// components it cannot see. The module that owns such a component registers a setter by name at
// start-up, before any clip that uses the name is read.
//
//   AnimationProperties::registerSetter("alpha", [](GameObject& go, const float* v, int) {
//       if (auto* image = go.getComponent<Image>()) image->color.a = v[0];
//   }, 1);
#include <functional>
#include <string>
#include <string_view>

namespace sky {

class GameObject;

class AnimationProperties {
  public:
    /// Applies one sampled key value (`count` floats) to the track's target object.
    using Setter = std::function<void(GameObject& target, const float* values, int count)>;

    /// Makes `name` usable as a track property. `valueCount` (1 … 16) is the number of floats each key
    /// must carry; 0 accepts any count that is the same for every key of a track. Registering a name
    /// again replaces its setter and count. Built-in names (localPosition, localEuler, localRotation,
    /// localScale, active) and empty setters are refused with an error line; returns whether it took.
    static bool registerSetter(std::string name, Setter setter, int valueCount = 0);

    /// Id of a registered name, −1 when none. Ids stay valid for the whole program.
    static int find(std::string_view name);
    static int valueCount(int id);
    static void apply(int id, GameObject& target, const float* values, int count);
    /// The registered names, comma-separated, for messages.
    static std::string registeredNames();
    static bool isBuiltIn(std::string_view name);
};

}  // namespace sky
