#pragma once
// The page's input source: touches, the mouse and keys come through SDL as on the desktop
// (SdlInput: the mouse is finger 0, touches fingers 1 and up, Escape and Backspace the back key);
// the accelerometer is the browser's devicemotion reading once one has arrived, unless a tilt key
// is held. The browser's back navigation arrives as the back key.
#include <glm/vec3.hpp>

#include "app/desktop/SdlInput.h"
#include "engine/input/InputSource.h"

namespace sky {

class WebInput final : public InputSource {
  public:
    /// Starts listening for devicemotion.
    WebInput();
    SdlInput& sdl() { return sdl_; }
    /// The back key, pressed for one frame (browser back navigation).
    void pressBack();
    /// A devicemotion reading in the game's axes and units (accelerometerFromMotion).
    void setMotion(glm::vec3 reading);
    void read(RawInput& frame) override;

  private:
    SdlInput sdl_;
    bool hasMotion_ = false;
    glm::vec3 motion_{0.0f, 0.0f, -1.0f};
    bool backPending_ = false;
};

}  // namespace sky
