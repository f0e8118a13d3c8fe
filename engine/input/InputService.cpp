/*
 * Passes the runtime's input phase straight on to Input::sample.
 */
#include "engine/input/InputService.h"

#include "engine/input/Input.h"

namespace sky {

void InputService::sampleInput(float unscaledDt) {
    Input::sample(unscaledDt);
}

}  // namespace sky
