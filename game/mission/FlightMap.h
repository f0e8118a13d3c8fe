#pragma once
// A small top-down map of the flight just flown, drawn in the immediate-mode pass inside the
// rectangle of its own UI object (a frame on the completion or failed panel): the recorded track,
// the route items taken and missed, where the flight started and where it ended. North (world +z) is
// up; both axes share one scale so the route keeps its shape.
#include "engine/core/Core.h"
#include "engine/render/Gui.h"
#include "engine/ui/RectTransform.h"
#include "game/mission/FlightRecorder.h"

namespace sky {

class FlightMap : public Behaviour {
  public:
    static void registerType();

    Ref<FlightRecorder> recorder;
    Color trackColor{1, 1, 1, 0.9f};
    Color takenColor{0.3f, 0.9f, 0.35f, 1};
    Color missedColor{0.95f, 0.3f, 0.25f, 1};
    Color completeColor{0.3f, 0.9f, 0.35f, 1};
    Color failedColor{0.95f, 0.3f, 0.25f, 1};
    /// Pixels.
    float lineWidth = 3;
    float markSize = 12;
    /// Pixels kept free inside the frame.
    float padding = 14;

    /// What the latest drawing showed (read-outs for checks).
    int drawnSegments = 0;
    int drawnTaken = 0;
    int drawnMissed = 0;

    /// Most line pieces drawn; a longer track is drawn through every n-th sample.
    static constexpr std::size_t kMostSegments = 400;

    void start() override;
    void onGui(Gui& gui) override;

  private:
    struct Fit {
        Vec2 origin;  // world x, z at the frame's centre
        float scale = 1;
        Vec2 centre;  // pixels
    };
    bool fit(const FlightRecorder& rec, const Rect& frame, Fit& out) const;
    static Vec2 toScreen(const Fit& f, const Vec2& world);
    void segment(Gui& gui, const Vec2& a, const Vec2& b, const Color& color);
    void mark(Gui& gui, const Vec2& at, float size, const Color& color) const;

    Ref<RectTransform> frame_;
};

}  // namespace sky
