/*
 * Works out where RectTransforms land, in canvas units and in screen pixels, and which of two
 * objects draws on top. place() climbs the parent links until it meets a canvas, then each level
 * turns its parent's UiPlacement into its own and stores it in the RectTransform. The global pass
 * counters decide whether a stored place may be reused: during a UiLayoutPass, place() and
 * screenRectOf() accept results stamped with its number, and outside one they compute again. Draw
 * order is separate from placement and compares the chains of transforms from the root down.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace sky {
namespace {

// gLastPass only grows, so a stamp left by an earlier pass cannot match a new one. gCurrentPass is
// 0 between passes.
std::uint64_t gLastPass = 0;
std::uint64_t gCurrentPass = 0;
int gPassDepth = 0;

// Deeper UI trees than this are not made by hand; beyond it the order falls back to the prefix.
constexpr int kMaxDepth = 64;

// Fills the chain root first and returns how many entries are valid. At depth 70 the 6 transforms
// nearest the object are skipped and 64 are kept, so chain[0] is still the root.
int chainOf(const GameObject& object, std::array<const Transform*, kMaxDepth>& chain) {
    int depth = 0;
    for (const Transform* t = &object.transform(); t; t = t->parent()) ++depth;
    const int kept = std::min(depth, kMaxDepth);
    const Transform* t = &object.transform();
    for (int skip = depth - kept; skip > 0; --skip) t = t->parent();  // keep the part nearest the root
    for (int i = kept - 1; i >= 0; --i, t = t->parent()) chain[std::size_t(i)] = t;
    return kept;
}

// A root's index in the runtime's object list stands for its age. One that is not listed gets the
// list's size and so sorts after those that are.
std::size_t rootOrder(const Transform& root) {
    const auto& objects = Runtime::objects();
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (&objects[i]->transform() == &root) return i;
    return objects.size();
}

// Scalar on purpose: the hit test runs these for every widget, and vector code that packs and unpacks
// pairs of floats through the stack stalls on store forwarding.
inline UiRect inCanvasOf(const UiPlacement& p) {
    float x0 = p.origin.x + p.rect.x * p.scale.x;
    float x1 = p.origin.x + (p.rect.x + p.rect.width) * p.scale.x;
    float y0 = p.origin.y + p.rect.y * p.scale.y;
    float y1 = p.origin.y + (p.rect.y + p.rect.height) * p.scale.y;
    // A negative scale mirrors the rect: origin 100, x 0, width 50 and scale -1 give x0 = 100 and
    // x1 = 50. Swapping yields x 50 and width 50, since contains() needs a positive size.
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

inline UiRect onScreenOf(const UiPlacement& p) {
    const UiRect r = inCanvasOf(p);
    return {r.x * p.pixels, r.y * p.pixels, r.width * p.pixels, r.height * p.pixels};
}

inline void placeChildOf(const UiPlacement& parent, const RectTransform& child, UiPlacement& out) {
    const UiRect& pr = parent.rect;
    // The anchors cut a box out of the parent, and sizeDelta is added to the size of that box.
    // With a parent from 0 to 200, anchors 0.25 and 0.75, sizeDelta 20 and pivot 0.5, the box is
    // 50..150, the width 120, the pivot 100 and the rect starts at 40.
    const float boxX0 = pr.x + child.anchorMin.x * pr.width;
    const float boxY0 = pr.y + child.anchorMin.y * pr.height;
    const float boxX1 = pr.x + child.anchorMax.x * pr.width;
    const float boxY1 = pr.y + child.anchorMax.y * pr.height;
    const float width = boxX1 - boxX0 + child.sizeDelta.x;
    const float height = boxY1 - boxY0 + child.sizeDelta.y;
    const float pivotX = boxX0 + (boxX1 - boxX0) * child.pivot.x + child.anchoredPosition.x;
    const float pivotY = boxY0 + (boxY1 - boxY0) * child.pivot.y + child.anchoredPosition.y;
    const Vec3& s = child.ownTransform().localScale();

    out.rect = {pivotX - width * child.pivot.x, pivotY - height * child.pivot.y, width, height};
    // Own units are the parent's, scaled about the pivot point.
    out.origin = {parent.origin.x + parent.scale.x * (pivotX - pivotX * s.x),
                  parent.origin.y + parent.scale.y * (pivotY - pivotY * s.y)};
    // With parent origin 0 and scale 1, pivot 100 and local scale 2 give origin -100, and 100 × 2
    // - 100 leaves the pivot at 100.
    out.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    out.canvas = parent.canvas;
    out.pixels = parent.pixels;
}

}  // namespace

UiLayoutPass::UiLayoutPass() {
    // A nested pass keeps the outermost one's number, so places already computed stay usable
    // inside it.
    if (gPassDepth++ == 0) gCurrentPass = ++gLastPass;
}
UiLayoutPass::~UiLayoutPass() {
    if (--gPassDepth == 0) gCurrentPass = 0;
}
std::uint64_t UiLayoutPass::current() {
    return gCurrentPass;
}

namespace detail {
std::uint64_t gUiStructureGeneration = 1;
}

void noteUiStructureChange() {
    ++detail::gUiStructureGeneration;
}

UiRect UiPlacement::inCanvas() const {
    return inCanvasOf(*this);
}
UiRect UiPlacement::onScreen() const {
    return onScreenOf(*this);
}

UiPlacement placeCanvas(const Canvas& canvas) {
    UiPlacement p;
    p.pixels = canvas.scale();
    const Vec2 size = canvas.size();
    p.rect = {0, 0, size.x, size.y};
    p.canvas = &canvas;
    return p;
}

void placeChild(const UiPlacement& parent, const RectTransform& child, UiPlacement& out) {
    placeChildOf(parent, child, out);
}

const UiPlacement* place(const RectTransform& rect) {
    const std::uint64_t pass = gCurrentPass;
    // Failures are remembered too, so a widget with no canvas is looked up once per pass.
    if (pass != 0 && rect.placedInPass_ == pass) return rect.placedOk_ ? &rect.placed_ : nullptr;
    const RectTransform::Links& links = rect.links();
    bool ok = true;
    // An object's own canvas wins over its parents, so a nested canvas starts a fresh layout.
    if (links.ownCanvas) {
        rect.placed_ = placeCanvas(*links.ownCanvas);
    } else if (links.parentRect) {
        const UiPlacement* parent = place(*links.parentRect);
        ok = parent != nullptr;
        if (ok) placeChildOf(*parent, rect, rect.placed_);
    } else if (links.parentCanvas) {
        placeChildOf(placeCanvas(*links.parentCanvas), rect, rect.placed_);
    } else {
        ok = false;
    }
    rect.placedInPass_ = pass;  // 0 outside a pass: never taken again
    // After a failure placed_ still holds old data, so placedOk_ must be read before it.
    rect.placedOk_ = ok;
    return ok ? &rect.placed_ : nullptr;
}

bool screenRectOf(const RectTransform& rect, UiRect& out, const Canvas*& canvas) {
    const std::uint64_t pass = gCurrentPass;
    if (pass != 0 && rect.placedInPass_ == pass) {
        if (!rect.placedOk_) return false;
        out = onScreenOf(rect.placed_);
        canvas = rect.placed_.canvas;
        return true;
    }
    const RectTransform::Links& links = rect.links();
    UiPlacement here;
    if (links.ownCanvas) {
        here = placeCanvas(*links.ownCanvas);
    } else if (links.parentRect) {
        // Siblings share the parent's stored place during a pass; this widget's own goes into a
        // local. On failure out and canvas are left untouched.
        const UiPlacement* parent = place(*links.parentRect);
        if (!parent) return false;
        placeChildOf(*parent, rect, here);
    } else if (links.parentCanvas) {
        placeChildOf(placeCanvas(*links.parentCanvas), rect, here);
    } else {
        return false;
    }
    out = onScreenOf(here);
    canvas = here.canvas;
    return true;
}

bool drawnBefore(const GameObject& a, const GameObject& b) {
    if (&a == &b) return false;
    std::array<const Transform*, kMaxDepth> chainA{}, chainB{};
    const int depthA = chainOf(a, chainA);
    const int depthB = chainOf(b, chainB);
    const int common = std::min(depthA, depthB);
    for (int i = 0; i < common; ++i) {
        const Transform* x = chainA[std::size_t(i)];
        const Transform* y = chainB[std::size_t(i)];
        if (x == y) continue;
        // Differing at index 0 means two roots, which have no common parent to order them. Further
        // down, the previous entries were equal, so both transforms are siblings and their indices
        // can be compared.
        if (i == 0) return rootOrder(*x) < rootOrder(*y);
        return x->siblingIndex() < y->siblingIndex();
    }
    return depthA < depthB;  // an ancestor draws before what lies under it
}

bool drawnAbove(const GameObject& a, const Canvas& canvasA, const GameObject& b, const Canvas& canvasB) {
    if (&canvasA != &canvasB) {
        if (canvasA.sortOrder != canvasB.sortOrder) return canvasA.sortOrder > canvasB.sortOrder;
        const GameObject& rootA = canvasA.gameObject();
        const GameObject& rootB = canvasB.gameObject();
        // A canvas nested in another draws after its parent canvas's content, like a later sibling.
        if (&rootA != &rootB) return drawnBefore(rootB, rootA);
    }
    // The arguments are swapped: a is above b when b is drawn first.
    return drawnBefore(b, a);
}

}  // namespace sky
