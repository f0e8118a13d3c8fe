/*
 * Subtracts a reference acceleration, taken in start and again whenever Calliberate runs, from
 * each frame's reading. Both vectors are static, so CamController reads the result without holding
 * this behaviour, and a later instance's start replaces the reference for all readers.
 */
#include "game/cameras/AccelerometerCalibrator.h"

#include "engine/input/Input.h"

namespace sky {

void AccelerometerCalibrator::registerType() {
    TypeRegistry::add<AccelerometerCalibrator>("AccelerometerCalibrator")
        .method("Calliberate", &AccelerometerCalibrator::Calliberate)
        .staticField("FirstInput", &AccelerometerCalibrator::FirstInput)
        .staticField("CalliberatedInput", &AccelerometerCalibrator::CalliberatedInput);
}

void AccelerometerCalibrator::start() {
    Calliberate();
}

void AccelerometerCalibrator::update() {
    CalliberatedInput = Input::acceleration() - FirstInput;
}

void AccelerometerCalibrator::Calliberate() {
    FirstInput = Input::acceleration();
}

}  // namespace sky
