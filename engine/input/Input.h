#pragma once
// What behaviours read of the player's input in a frame: touches, tilt, keys, axes. Everything here is
// fixed for the whole frame; it changes only when the runtime calls `sample` at the start of a frame,
// after scene changes and before `start`/physics/`update`. Main thread only.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <string_view>

#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace sky {

class Input {
  public:
    /// The device to read from; not owned, and must outlive its use. Null reads as nothing touched or held.
    static void setSource(InputSource* source);
    /// Reads the source and works out this frame's touch phases, key edges and axes. Once per frame;
    /// `unscaledDeltaTime` (seconds, not affected by the time scale) drives axis ramps and tap timing.
    static void sample(float unscaledDeltaTime);
    /// Back to the program-start state: no source, nothing touched or held, a level device.
    static void reset();

    static int touchCount();
    /// Touch `index` of this frame, 0 <= index < touchCount(), in the order the fingers went down.
    static const Touch& getTouch(int index);
    static std::span<const Touch> touches();

    /// Accelerometer reading in g along the device axes; (0, 0, -1) for a device lying level.
    static glm::vec3 acceleration();
    static glm::vec2 mousePosition();

    /// Held during this frame.
    static bool getKey(Key key);
    /// Went down this frame (true on that one frame only).
    static bool getKeyDown(Key key);
    /// Went up this frame (true on that one frame only).
    static bool getKeyUp(Key key);

    /// "Horizontal" (Left/A negative, Right/D positive) or "Vertical" (Down/S negative, Up/W positive):
    /// follows the keys at `kAxisSpeed` units per second within [-1, 1], jumping to 0 first when the
    /// direction reverses. Any other name reads 0 and logs one error per name.
    static float getAxis(std::string_view name);
    /// The same axes without the ramp: -1, 0 or 1 straight from the keys.
    static float getAxisRaw(std::string_view name);

    static constexpr float kAxisSpeed = 3.0f;
};

}  // namespace sky
