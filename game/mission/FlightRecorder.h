#pragma once
// Records the flight of a level for the map on its end panels: the aircraft's ground track sampled a
// few times a second, the route items with whether each was taken, and where and how the flight
// ended. Memory is bounded: when the track is full, every other sample goes and sampling slows to
// half, so a long flight keeps its whole shape at a coarser step.
#include <vector>

#include "engine/core/Core.h"
#include "game/mission/Follow_Checkpoints.h"

namespace sky {

class FlightRecorder : public Behaviour {
  public:
    static void registerType();

    /// The level's route; the live Follow_Checkpoints when not set.
    Ref<Follow_Checkpoints> route;
    /// What is flown; the chosen aircraft (HeliController.instance) when not set.
    Ref<Transform> aircraft;
    /// Game seconds between samples at the start of the flight.
    float samplePeriod = 0.25f;
    /// Most samples kept (at least 16).
    int maxSamples = 2048;

    enum class Outcome { Flying, Complete, Failed };
    struct RouteMark {
        Vec2 where;  // world x, z
        Ref<GameObject> item;
        bool taken = false;
    };

    void start() override;
    void update() override;

    /// World x, z of the samples, oldest first.
    const std::vector<Vec2>& track() const { return track_; }
    const std::vector<RouteMark>& routeMarks() const { return marks_; }
    Outcome outcome() const { return outcome_; }
    /// Game seconds between the samples now kept.
    float currentPeriod() const { return period_; }

  private:
    void captureRoute();
    void noteTakenItems();
    void sample(const Vec3& position);
    void halve();

    std::vector<Vec2> track_;
    std::vector<RouteMark> marks_;
    bool routeCaptured_ = false;
    float period_ = 0;
    float sinceSample_ = 0;
    Outcome outcome_ = Outcome::Flying;
};

}  // namespace sky
