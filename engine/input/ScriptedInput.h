#pragma once
// An input source driven by code: tests and scenario files press fingers and keys and tilt the device.
// Everything set here is seen at the next Input::sample.
#include <array>
#include <bitset>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>

#include "engine/input/InputSource.h"

namespace sky {

class ScriptedInput final : public InputSource {
  public:
    /// A finger goes down at `position` (pixels, y up) and stays there until moved or released.
    void press(int fingerId, glm::vec2 position);
    void move(int fingerId, glm::vec2 position);
    void release(int fingerId);
    /// The system takes the finger away (reads as Canceled, not Ended).
    void cancel(int fingerId);
    bool isDown(int fingerId) const;

    /// The touches of the next frame exactly as given, phases included; for that frame they replace the
    /// touches of pressed fingers.
    void touchNextFrame(std::span<const Touch> touches);

    /// Down for the next frame, up on the one after.
    void pressKeyForOneFrame(Key key);
    void holdKey(Key key);
    void releaseKey(Key key);

    /// The accelerometer reading (g) from now on; a new ScriptedInput reads level, (0, 0, -1).
    void setTilt(glm::vec3 acceleration);
    void setMousePosition(glm::vec2 position);

    void read(RawInput& frame) override;

  private:
    int indexOf(int fingerId) const;  // -1 when not listed
    FingerContact* find(int fingerId);
    FingerContact* findTouching(int fingerId, const char* action);

    std::array<FingerContact, kMaxTouches> contacts_{};
    int contactCount_ = 0;
    std::array<Touch, kMaxTouches> nextTouches_{};
    int nextTouchCount_ = 0;
    bool touchesGiven_ = false;
    std::bitset<kKeyCount> held_, pressed_;
    glm::vec3 tilt_{0.0f, 0.0f, -1.0f};
    glm::vec2 mouse_{0.0f};
};

}  // namespace sky
