#pragma once
// The route of a level: a chain of route items of which only the next ones are shown. Counts the
// items collected, shows the following one and keeps the HUD's progress label ("3/12") up to date.
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace sky {

class Follow_Checkpoints : public Behaviour {
  public:
    static void registerType();

    /// The route items in flying order; item 0 is shown by the scene.
    std::vector<Ref<GameObject>> checkpoints;
    static inline Ref<Follow_Checkpoints> Chk_instance;
    /// Items collected in this level.
    int value = 0;
    /// The progress label object, named "Points".
    Ref<GameObject> point;

    void start() override;
    void update() override;
    /// Counts item `j` as collected and shows the one after it.
    void activate_checkpoint(int j);

  private:
    void findLabel();
    /// Shows item k when it is assigned and hidden; false when there was nothing to show.
    bool showItem(int k);

    Ref<Text> label_;
    int shownValue_ = -1;
    int shownTotal_ = -1;
};

}  // namespace sky
