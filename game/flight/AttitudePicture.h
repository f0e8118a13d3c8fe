#pragma once
// The picture of the HUD's attitude dial: sky over ground that drops as the nose rises and turns
// against the bank, as an attitude indicator shows it. The controller's own gauge output (the
// quaternion's x) changes sign with the heading, so the picture reads the flown pitch and bank
// instead; the dial's frame clips it (RectMask).
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

namespace sky {

class AttitudePicture : public Behaviour {
  public:
    static void registerType();

    /// The picture, horizon through its middle.
    Ref<RectTransform> picture;
    /// Canvas units the picture moves per degree of pitch.
    float unitsPerDegree = 2;
    /// Furthest it moves either way, so the dial never shows only sky or only ground.
    float maxOffset = 60;

    void lateUpdate() override;
};

}  // namespace sky
