#pragma once
// A dial with a needle, drawn in the immediate-mode pass, and a numeric read-out, both taken from the
// velocity of the rigid body on this object. The values are scaled by the frame duration, so they
// change with the frame rate; topSpeed is set in the same scaled units.
#include "engine/core/Core.h"
#include "game/flight/GuiPicture.h"

namespace sky {

class Text;

class speedometer : public Behaviour {
  public:
    static void registerType();

    /// Rigid-body speed × 2.237 × frame duration.
    double mph = 0;
    /// Rigid-body speed × 3.6 × frame duration.
    double kph = 0;
    /// kph × 10: the number shown.
    float displayV = 0;
    Ref<Text> speed;
    GuiPicture dialTex;
    GuiPicture needleTex;
    /// speedMov at which the needle reaches topSpeedAngle.
    float topSpeed = 0;
    /// Needle angle at rest, degrees clockwise.
    float stopAngle = 0;
    float topSpeedAngle = 0;
    /// displayV × 2: drives the needle.
    float speedMov = 0;
    /// Carries the read-out label.
    Ref<GameObject> speedText;
    Ref<Text> spText;

    void start() override;
    void update() override;
    void onGui(Gui& gui) override;

  private:
    float needleAngle() const;
};

}  // namespace sky
