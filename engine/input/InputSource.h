#pragma once
// Where raw device state comes from: the desktop or Android front end, or ScriptedInput in tests and
// scenario runs. Input::sample turns it into touch phases, key edges and axes, so a source only says
// what the device shows now.
#include <array>
#include <bitset>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace sky {

enum class ContactState {
    Touching,  ///< on the screen now
    Lifted,    ///< lifted since the previous read (report once, with the position where it left)
    Canceled,  ///< taken away by the system (a call, a gesture of the OS)
};

struct FingerContact {
    int fingerId = 0;
    glm::vec2 position{0.0f};  ///< pixels, origin at the bottom-left corner, y up
    ContactState state = ContactState::Touching;
};

/// One read of the device. Input resets it to these defaults before every read.
struct RawInput {
    /// Every finger touching now, plus fingers lifted or cancelled since the previous read. A finger that
    /// is simply no longer listed ends where it last was; one that touched and lifted between two reads
    /// still shows for a frame.
    std::array<FingerContact, kMaxTouches> contacts{};
    int contactCount = 0;

    /// Touches given phase by phase (scenario files). When set they replace, for this frame only, the
    /// touches Input would work out from `contacts`.
    bool touchesGiven = false;
    std::array<Touch, kMaxTouches> givenTouches{};
    int givenTouchCount = 0;

    std::bitset<kKeyCount> keysHeld;     ///< down now
    std::bitset<kKeyCount> keysPressed;  ///< went down since the previous read, even if already released

    glm::vec3 acceleration{0.0f, 0.0f, -1.0f};  ///< in g, device axes; a device lying level reads (0, 0, -1)
    glm::vec2 mousePosition{0.0f};              ///< pixels, origin at the bottom-left corner, y up
};

/// What a new front end provides: one `read` per frame that fills in the device state.
class InputSource {
  public:
    virtual ~InputSource() = default;
    /// Called by Input::sample once per frame, on the main thread, with `frame` at its defaults.
    virtual void read(RawInput& frame) = 0;
};

}  // namespace sky
