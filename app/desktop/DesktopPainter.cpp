/*
 * Builds a frame in layers that share one batch, overlay_. onBeginFrame() renders the scene and
 * hands the batch to the UI, the paint calls add their textures and labels, and endFrame() adds
 * the ad and the counter line before flushing. The batch is drawn without a depth test, so the
 * order of adding is the order of stacking. prepare() has to come before initGl(), which uploads
 * the glyphs baked there, and before any endFrame(), which reads ads_.
 */
#include "app/desktop/DesktopPainter.h"

#include "app/desktop/AdOverlayView.h"
#include "app/desktop/TextPainter.h"
#include "engine/core/Time.h"
#include "engine/platform/SimulatedAdNetwork.h"

namespace sky {
namespace {

// Widens a 2D affine matrix to 4×4 and leaves z alone. The translation moves from column 2 to
// column 3: a shift by (10, 20) ends up as out[3] = (10, 20, 0, 1).
glm::mat4 lift(const glm::mat3& m) {
    glm::mat4 out(1.0f);
    out[0] = {m[0][0], m[0][1], 0, 0};
    out[1] = {m[1][0], m[1][1], 0, 0};
    out[3] = {m[2][0], m[2][1], 0, 1};
    return out;
}

}  // namespace

DesktopPainter::DesktopPainter() : Gui(1280, 720), ui_(textures_, atlas_) {}

bool DesktopPainter::init(const std::filesystem::path& fontFile, std::string& error) {
    return prepare(fontFile, error) && initGl(error);
}

bool DesktopPainter::prepare(const std::filesystem::path& fontFile, std::string& error) {
    // Fetched here, outside any frame: the first call adds the network to the frame's services.
    ads_ = &SimulatedAdNetwork::shared();
    return atlas_.bake(fontFile, error);
}

bool DesktopPainter::initGl(std::string& error) {
    textures_.init();
    atlas_.upload();
    if (!flatShaders_.build(error) || !scene_.init(textures_, atlas_, flatShaders_, stats_, error))
        return false;
    overlay_.init(flatShaders_);
    overlay_.countInto(stats_);
    return true;
}

// Kept at 1 or more because the screen projection divides by both sizes.
void DesktopPainter::setDrawableSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    setScreenSize(float(width_), float(height_));
}

void DesktopPainter::onBeginFrame() {
    // Cleared in place: the scene and the batch were given this same object in initGl() and go on
    // counting into it.
    stats_ = {};
    scene_.render(width_, height_, float(Time::time()));
    ui_.paint(overlay_, float(width_), float(height_));
    frameOpen_ = true;
}

void DesktopPainter::paintTexture(const Rect& rect, std::string_view texture, const Color& color,
                                  const glm::mat3& matrix) {
    const glm::mat4 m = lift(matrix);
    const glm::vec3 corners[4] = {glm::vec3(m * glm::vec4(rect.x, rect.y, 0, 1)),
                                  glm::vec3(m * glm::vec4(rect.x + rect.width, rect.y, 0, 1)),
                                  glm::vec3(m * glm::vec4(rect.x + rect.width, rect.y + rect.height, 0, 1)),
                                  glm::vec3(m * glm::vec4(rect.x, rect.y + rect.height, 0, 1))};
    // Corners run clockwise from the top left with y down, so t = 1 belongs to the top edge of the
    // picture.
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    overlay_.quad(textures_.get(texture), corners, uv, color);
}

void DesktopPainter::paintLabel(const Rect& rect, std::string_view text, const Color& color, int fontSize,
                                const glm::mat3& matrix) {
    TextBox box{rect.x, rect.y, rect.width, rect.height, 0, 0, true};
    paintText(overlay_, atlas_, text, float(fontSize > 0 ? fontSize : kDefaultFontSize), box, color,
              lift(matrix));
}

void DesktopPainter::endFrame() {
    // Without a frame begun since the last call there is nothing to finish, so a repeated call
    // draws nothing.
    if (!frameOpen_) return;
    frameOpen_ = false;
    AdOverlayView::paint(overlay_, atlas_, ads_->overlay(), float(width_), float(height_));
    // counter_ is only a view: the text given to setCounter() must stay alive until here.
    if (!counter_.empty()) {
        const TextBox box{8, 6, float(width_) - 16, 24, 0, 0, false};
        const Color shadow{0, 0, 0, 1}, ink{1, 1, 0.4f, 1};
        // The shadow goes in first, one pixel right and down, so that the ink covers it.
        paintText(overlay_, atlas_, counter_, 16,
                  TextBox{box.x + 1, box.y + 1, box.width, box.height, 0, 0, false}, shadow, glm::mat4(1.0f));
        paintText(overlay_, atlas_, counter_, 16, box, ink, glm::mat4(1.0f));
    }
    glViewport(0, 0, width_, height_);
    overlay_.flush(screenProjection(float(width_), float(height_)), false);
}

}  // namespace sky
