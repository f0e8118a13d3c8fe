#pragma once
// Plugs input into the frame: the runtime's input phase samples it, after scene changes and before
// `start`, physics and `update`, so every behaviour of a frame reads the same input.
#include "engine/core/Runtime.h"

namespace sky {

class InputService final : public FrameService {
  public:
    void sampleInput(float unscaledDt) override;
};

}  // namespace sky
