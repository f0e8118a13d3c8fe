/*
 * Routes a mouse press to the ad on show: the point is scaled to drawable pixels and tested
 * against the rectangle AdOverlayView draws, so the hit area and the visible button agree.
 */
#include "app/desktop/AdOverlayInput.h"

#include <algorithm>

#include "app/desktop/AdOverlayView.h"
#include "engine/platform/SimulatedAdNetwork.h"

namespace sky {

bool AdOverlayInput::handle(const SDL_Event& e, SimulatedAdNetwork& network, const WindowMetrics& m) {
    const AdOverlay& overlay = network.overlay();
    if (overlay.kind == AdOverlayKind::None) return false;
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) {
        // A press at x = 400 in an 800-unit window with 1600 pixels lands at 800. The max guards
        // against dividing by zero.
        const Vec2 p{float(e.button.x) * float(m.pixelWidth) / float(std::max(1, m.windowWidth)),
                     float(e.button.y) * float(m.pixelHeight) / float(std::max(1, m.windowHeight))};
        const bool onClose =
            AdOverlayView::closeButton(float(m.pixelWidth), float(m.pixelHeight)).contains(p);
        // A press on the button before closing is allowed does nothing, but is still consumed.
        if (onClose && overlay.closable)
            network.closeOverlay();
        else if (!onClose)
            network.clickOverlay();
        return true;
    }
    return e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION || e.type == SDL_FINGERDOWN ||
           e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION;
}

}  // namespace sky
