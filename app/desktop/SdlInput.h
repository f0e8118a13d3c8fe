#pragma once
// The desktop's input source, fed from SDL events: the left mouse button is finger 0, real touches
// are fingers 1 and up, arrow keys and W A S D (and a gamepad's left stick) tilt the device,
// Backspace is also the back key (Escape). Positions are turned into the runtime's pixels: origin
// bottom-left, y up, in drawable pixels (which differ from window units on high-DPI screens).
#include <SDL.h>

#include <array>
#include <bitset>
#include <cstdint>

#include "app/desktop/TiltReading.h"
#include "engine/input/InputSource.h"

namespace sky {

class SdlInput final : public InputSource {
  public:
    /// The window in its own units and in drawable pixels; mouse events arrive in the former.
    void setWindowSize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    void handle(const SDL_Event& event);
    /// Lets go of every finger, key and the stick (focus lost: no key-up will come).
    void releaseAll();
    void read(RawInput& frame) override;

    /// The tilt the held keys and the stick ask for now.
    TiltWish tiltWish() const;

    static constexpr int kMouseFinger = 0;
    /// Stick travel (of 32767) that reads as centred.
    static constexpr int kStickDeadZone = 8000;

  private:
    glm::vec2 fromWindow(int x, int y) const;
    glm::vec2 fromNormalised(float x, float y) const;
    void press(int fingerId, glm::vec2 position);
    void move(int fingerId, glm::vec2 position);
    void lift(int fingerId, glm::vec2 position);
    int slotOf(int fingerId) const;
    int fingerFor(SDL_FingerID id, bool assign);
    void key(SDL_Scancode code, bool down);

    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
    std::array<FingerContact, kMaxTouches> contacts_{};
    int contactCount_ = 0;
    // Real touches get runtime finger ids 1.. by the order they came; 0 is the mouse.
    std::array<SDL_FingerID, kMaxTouches> sdlFingers_{};
    std::array<bool, kMaxTouches> sdlFingerUsed_{};
    std::bitset<kKeyCount> held_, pressed_;
    float stickX_ = 0, stickY_ = 0;  // -1..1, y down as the stick reports it
    glm::vec2 mouse_{0.0f};
};

}  // namespace sky
