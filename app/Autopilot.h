#pragma once
// The pilot that flies a level through the player's own inputs. The game layer provides it through
// AppHooks; until then --autopilot and {"autopilot": true} are not runnable.
#include <string_view>

namespace sky {

class Autopilot {
  public:
    virtual ~Autopilot() = default;
    /// Takes over (true) or hands back (false) the player's inputs from the next frame on. The
    /// autopilot lets go by itself when the level ends.
    virtual void setEngaged(bool on) = 0;
    virtual bool engaged() const = 0;
};

inline constexpr std::string_view kAutopilotNotBuilt = "not runnable yet: the autopilot is not built";

}  // namespace sky
