#pragma once
// What one frame asked of the GL: draw calls and the triangles they carried. Counted by the scene
// and flat renderers, read by the frame counter and the --report line.
#include <cstdint>

namespace sky {

struct RenderStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;

    void draw(std::int64_t triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

}  // namespace sky
