#pragma once
// The pilot that flies a level through the player's own inputs. main() plugs the game's one into
// AppHooks; a runner without one (unit tests of the runner) says --autopilot is not runnable.
#include <string_view>

namespace sky {

class InputSource;

class Autopilot {
  public:
    virtual ~Autopilot() = default;
    /// Takes over (true) or hands back (false) the player's inputs from the next frame on. The
    /// autopilot lets go by itself when the level ends.
    virtual void setEngaged(bool on) = 0;
    virtual bool engaged() const = 0;
    /// The source a front end gives Input: one that reads `device` and, while engaged, adds the
    /// pilot's own touches and tilt. Valid until the next call; `device` must outlive its use.
    virtual InputSource& wrap(InputSource& device) { return device; }
};

inline constexpr std::string_view kAutopilotNotBuilt = "not runnable yet: the autopilot is not built";

}  // namespace sky
