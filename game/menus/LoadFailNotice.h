#pragma once
// Brings the player back when a scene they asked for does not load: hides the loading screens,
// shows the screen they came from and a short notice for a few seconds. The error line naming the
// file is the scene manager's.
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

namespace sky {

class LoadFailNotice : public Behaviour {
  public:
    static void registerType();

    /// Loading screens to take down.
    std::vector<Ref<GameObject>> hideOnFailure;
    /// The screen the player came from, when the loading screen replaced it.
    std::vector<Ref<GameObject>> showOnFailure;
    /// The notice panel, hidden again after `noticeSeconds`.
    Ref<GameObject> notice;
    /// Where the message goes, if anywhere.
    Ref<Text> noticeText;
    std::string message = "Sorry, that level could not be loaded.";
    /// Unscaled seconds the notice stays up.
    float noticeSeconds = 4;

    void start() override;
    void update() override;

  private:
    void bringBack();

    int seenFailures_ = 0;
    float noticeLeft_ = 0;
};

}  // namespace sky
