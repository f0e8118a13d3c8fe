/*
 * Turns and moves a prop by fixed steps per update, not scaled by frame time, so its speed follows
 * the frame rate.
 */
#include "game/scenery/Translate.h"

namespace sky {

void Translate::registerType() {
    TypeRegistry::add<Translate>("Translate")
        .field("RotationSpeedX", &Translate::RotationSpeedX)
        .field("RotationSpeedY", &Translate::RotationSpeedY)
        .field("RotationSpeedZ", &Translate::RotationSpeedZ)
        .field("TranslationSpeedX", &Translate::TranslationSpeedX)
        .field("TranslationSpeedY", &Translate::TranslationSpeedY)
        .field("TranslationSpeedZ", &Translate::TranslationSpeedZ);
}

void Translate::update() {
    transform().rotate(Vec3(RotationSpeedX, RotationSpeedY, RotationSpeedZ));
    // Moving after the turn uses the new heading, so a steady turn bends the path.
    transform().translate(Vec3(TranslationSpeedX, TranslationSpeedY, TranslationSpeedZ));
}

}  // namespace sky
