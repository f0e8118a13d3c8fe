#include <gtest/gtest.h>

#include "app/desktop/DesktopWindow.h"

namespace sky {
namespace {

struct RendererCase {
    const char* renderer;
    bool software;
};

// Strings as the drivers report them; a GPU wrongly taken for software loses its anti-aliasing, and
// a software renderer taken for a GPU pays four times the fragment work.
TEST(DesktopWindow, TellsSoftwareRenderersFromTheRendererString) {
    const RendererCase cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)",
         true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"Mali-G78", false},
        {"", false},
    };
    for (const RendererCase& c : cases) EXPECT_EQ(isSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace sky
