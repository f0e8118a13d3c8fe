/*
 * Draws a recorded flight as a map inside a UI rectangle: the track as rotated line pieces, the
 * route marks as squares, and the start and end on top. Each onGui call rebuilds the picture from
 * the recorder. There fit finds one scale and centre for track and marks together, toScreen
 * applies them to each point, and segment and mark do the drawing. The RectTransform comes from
 * start, and without it or the recorder nothing is drawn.
 */
#include "game/mission/FlightMap.h"

#include <algorithm>
#include <cmath>

namespace sky {

void FlightMap::registerType() {
    TypeRegistry::add<FlightMap>("FlightMap")
        .field("recorder", &FlightMap::recorder)
        .field("trackColor", &FlightMap::trackColor)
        .field("takenColor", &FlightMap::takenColor)
        .field("missedColor", &FlightMap::missedColor)
        .field("completeColor", &FlightMap::completeColor)
        .field("failedColor", &FlightMap::failedColor)
        .field("lineWidth", &FlightMap::lineWidth)
        .field("markSize", &FlightMap::markSize)
        .field("padding", &FlightMap::padding)
        .field("drawnSegments", &FlightMap::drawnSegments)
        .field("drawnTaken", &FlightMap::drawnTaken)
        .field("drawnMissed", &FlightMap::drawnMissed);
}

void FlightMap::start() {
    frame_ = getComponent<RectTransform>();
    if (!frame_)
        Log::error("MISSION: " + gameObject().path() + ": FlightMap needs a RectTransform to draw in");
    if (!recorder) Log::error("MISSION: " + gameObject().path() + ": FlightMap.recorder is not set");
}

bool FlightMap::fit(const FlightRecorder& rec, const Rect& frame, Fit& out) const {
    // The box starts inside out, so lo.x stays above hi.x only when there is neither a track point
    // nor a mark.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    const auto grow = [&](const Vec2& p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    };
    for (const Vec2& p : rec.track()) grow(p);
    for (const FlightRecorder::RouteMark& m : rec.routeMarks()) grow(m.where);
    if (lo.x > hi.x) return false;
    // At least one unit per axis, so a single point or a dead straight track does not divide by
    // zero below.
    const Vec2 span = glm::max(hi - lo, Vec2(1, 1));
    const float w = std::max(frame.width - 2 * padding, 1.0f);
    const float h = std::max(frame.height - 2 * padding, 1.0f);
    // The smaller ratio fits both axes and keeps the proportions: 200 by 100 of room for a 50 by
    // 50 span gives min(4, 2) = 2.
    out.scale = std::min(w / span.x, h / span.y);
    out.origin = (lo + hi) * 0.5f;
    out.centre = frame.center();
    return true;
}

Vec2 FlightMap::toScreen(const Fit& f, const Vec2& world) {
    // Screen y runs down, north runs up.
    return {f.centre.x + (world.x - f.origin.x) * f.scale, f.centre.y - (world.y - f.origin.y) * f.scale};
}

void FlightMap::segment(Gui& gui, const Vec2& a, const Vec2& b, const Color& color) {
    const Vec2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Pieces shorter than half a pixel are skipped and stay out of the drawnSegments count.
    if (length < 0.5f) return;
    ++drawnSegments;
    const float degrees = glm::degrees(std::atan2(d.y, d.x));
    // The bar is laid out level from a, centred on it in height, then turned about a so that its
    // far end meets b.
    gui.drawTextureWithRotation({a.x, a.y - lineWidth * 0.5f, length, lineWidth}, "", degrees, a, color);
}

void FlightMap::mark(Gui& gui, const Vec2& at, float size, const Color& color) const {
    gui.drawTexture({at.x - size * 0.5f, at.y - size * 0.5f, size, size}, "", color);
}

void FlightMap::onGui(Gui& gui) {
    drawnSegments = drawnTaken = drawnMissed = 0;
    const FlightRecorder* rec = recorder.get();
    const RectTransform* rt = frame_.get();
    if (!rec || !rt) return;
    const std::optional<UiRect> box = rt->screenRect();
    if (!box) return;
    // UI rectangles count from the bottom-left, the drawing pass from the top-left.
    const Rect frame{box->x, gui.screenHeight() - box->y - box->height, box->width, box->height};
    Fit f;
    if (!fit(*rec, frame, f)) return;

    const std::vector<Vec2>& track = rec->track();
    // Thins long tracks and is at least 1, so the loop advances. If kMostSegments were 100, 250
    // points would give a stride of 3.
    const std::size_t stride = track.size() / kMostSegments + 1;
    for (std::size_t i = stride; i < track.size(); i += stride)
        segment(gui, toScreen(f, track[i - stride]), toScreen(f, track[i]), trackColor);
    // Joins the last stepped point to the track's end: 8 points at stride 3 draw 0-3 and 3-6
    // above, then 6-7 here. The size test comes first because size() - 1 wraps around on an empty
    // track.
    if (track.size() > 1 && (track.size() - 1) % stride != 0)
        segment(gui, toScreen(f, track[(track.size() - 1) / stride * stride]), toScreen(f, track.back()),
                trackColor);

    for (const FlightRecorder::RouteMark& m : rec->routeMarks()) {
        mark(gui, toScreen(f, m.where), markSize, m.taken ? takenColor : missedColor);
        ++(m.taken ? drawnTaken : drawnMissed);
    }
    // Route marks are drawn even without a track, but front() and back() below need a point.
    if (track.empty()) return;
    mark(gui, toScreen(f, track.front()), markSize * 0.6f, trackColor);
    const FlightRecorder::Outcome outcome = rec->outcome();
    const Color& endColor = outcome == FlightRecorder::Outcome::Complete ? completeColor
                            : outcome == FlightRecorder::Outcome::Failed ? failedColor
                                                                         : trackColor;
    // The end is drawn as a ring: a larger square behind a dark one.
    mark(gui, toScreen(f, track.back()), markSize * 1.6f, endColor);
    mark(gui, toScreen(f, track.back()), markSize * 0.8f, Color{0.05f, 0.07f, 0.12f, 1});
}

}  // namespace sky
