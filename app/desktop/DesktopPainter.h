#pragma once
// The desktop's frame painter. At the start of the frame's drawing it renders the cameras and the
// UI; the immediate-mode pass (onGui) then draws on top; at the end of the frame the simulated ad
// overlay goes over everything. The front end swaps buffers after the frame.
#include <string>

#include "app/desktop/FlatBatch.h"
#include "app/desktop/GlyphAtlas.h"
#include "app/desktop/RenderStats.h"
#include "app/desktop/SceneRenderer.h"
#include "app/desktop/TextureCache.h"
#include "app/desktop/UiRenderer.h"
#include "engine/render/Gui.h"

namespace sky {

class SimulatedAdNetwork;

class DesktopPainter final : public Gui {
  public:
    DesktopPainter();
    /// Needs a current GL context; false with a message. The same as prepare() then initGl().
    bool init(const std::filesystem::path& fontFile, std::string& error);
    /// The part of init() that needs no GL (the font's glyphs), so it can run while the window opens.
    bool prepare(const std::filesystem::path& fontFile, std::string& error);
    /// The rest, after prepare(): textures and shaders; needs a current GL context.
    bool initGl(std::string& error);
    /// The drawable in pixels (also the immediate-mode pass's screen).
    void setDrawableSize(int width, int height);

    void endFrame() override;

    /// The last frame's draws, complete once its endFrame has run.
    const RenderStats& stats() const { return stats_; }
    /// A line shown over everything at the top-left corner; empty shows nothing.
    void setCounter(std::string_view text) { counter_ = text; }

    /// Label size when onGui asks for the default (0).
    static constexpr int kDefaultFontSize = 16;

  protected:
    void onBeginFrame() override;
    void paintTexture(const Rect& rect, std::string_view texture, const Color& color,
                      const glm::mat3& matrix) override;
    void paintLabel(const Rect& rect, std::string_view text, const Color& color, int fontSize,
                    const glm::mat3& matrix) override;

  private:
    int width_ = 1, height_ = 1;
    TextureCache textures_;
    GlyphAtlas atlas_;
    FlatShaders flatShaders_;  // before the batches that draw with it
    SceneRenderer scene_;
    UiRenderer ui_;
    FlatBatch overlay_;
    bool frameOpen_ = false;
    RenderStats stats_;
    std::string_view counter_;
    const SimulatedAdNetwork* ads_ = nullptr;
};

}  // namespace sky
