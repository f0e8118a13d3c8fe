/*
 * Turns its transform on each update about the first axis whose flag is set, tested in the order
 * X, Y, Z.
 */
#include "game/mission/RotateCheckpoint.h"

namespace sky {

void RotateCheckpoint::registerType() {
    TypeRegistry::add<RotateCheckpoint>("RotateCheckpoint")
        .field("rotateSpeed", &RotateCheckpoint::rotateSpeed)
        .field("rotateX", &RotateCheckpoint::rotateX)
        .field("rotateY", &RotateCheckpoint::rotateY)
        .field("rotateZ", &RotateCheckpoint::rotateZ);
}

void RotateCheckpoint::update() {
    // With rotateX and rotateZ both set, only X turns; with no flag set the marker stays still.
    if (rotateX)
        transform().rotate({rotateSpeed, 0, 0});
    else if (rotateY)
        transform().rotate({0, rotateSpeed, 0});
    else if (rotateZ)
        transform().rotate({0, 0, rotateSpeed});
}

}  // namespace sky
