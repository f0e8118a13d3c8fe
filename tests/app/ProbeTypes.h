#pragma once
// Behaviours of the runner's fixture scenes: they count frames, move, log, take messages and read
// input, so scenario steps and conditions have something real to act on.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sky {

class ProbeCounter : public Behaviour {
  public:
    int updates = 0;
    float speed = 0;  // world units per game second along +x
    int hits = 0;
    std::string label;
    int logAt = 0;  // logs "PROBE: <name> reached <logAt>" on that update

    static int total;  // hits of every counter
    static std::string mode;

    void update() override;
    void hit();
    void add(int n);
    void rename(std::string text) { label = std::move(text); }
    void saveHits();
    void freeze();
    void loadScene(std::string name);
};

class ProbeInput : public Behaviour {
  public:
    int began = 0;
    int ended = 0;
    int moved = 0;
    int touchFrames = 0;
    float lastX = 0, lastY = 0;
    int escapeDowns = 0;
    int escapeHeldFrames = 0;
    float tiltX = 0, tiltY = 0, tiltZ = 0;

    void update() override;
};

/// Registers the probe classes (harmless to call again).
void registerProbeTypes();

}  // namespace sky
