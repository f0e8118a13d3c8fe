#include "app/desktop/UiDrawOrder.h"

#include <algorithm>

namespace sky {

void uiDrawOrder(std::span<UiPiece> pieces, std::vector<std::size_t>& order) {
    // A piece's layer is above every earlier piece it overlaps that draws otherwise, and level with
    // those that draw alike (they keep their order inside the layer). Pieces of one layer that draw
    // otherwise never overlap, so drawing layer by layer, kind by kind, leaves every pixel with the
    // same sequence of writes. A pixel's margin keeps neighbours that only touch apart, whatever
    // filtering does at their edges.
    constexpr float kMargin = 1;
    auto sameKind = [](const UiPiece& a, const UiPiece& b) {
        return a.texture == b.texture && a.opaque == b.opaque;
    };
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        UiPiece& p = pieces[i];
        p.layer = 0;
        for (std::size_t j = 0; j < i; ++j) {
            const UiPiece& q = pieces[j];
            const bool overlaps = p.x0 < q.x1 + kMargin && q.x0 < p.x1 + kMargin && p.y0 < q.y1 + kMargin &&
                                  q.y0 < p.y1 + kMargin;
            if (overlaps) p.layer = std::max(p.layer, q.layer + (sameKind(p, q) ? 0 : 1));
        }
    }
    order.resize(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // std::sort with the painting place as the last key: stable_sort would take a buffer every frame.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const UiPiece &p = pieces[a], &q = pieces[b];
        if (p.layer != q.layer) return p.layer < q.layer;
        if (p.texture != q.texture) return p.texture < q.texture;
        if (p.opaque != q.opaque) return p.opaque;
        return a < b;
    });
}

}  // namespace sky
