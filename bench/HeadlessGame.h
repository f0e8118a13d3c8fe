#pragma once
// What a benchmark of game frames stands on: a fresh run with the headless game's frame (scripted
// input, the UI event system after it, a recording immediate-mode painter) and every engine and game
// class registered. Destroying it puts the services back as they were.
#include <fstream>
#include <string>

#include "engine/anim/Anim.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RecordingGui.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/GameTypes.h"

namespace bench {

class HeadlessGame {
  public:
    HeadlessGame() {
        sky::Log::setPrinting(false);
        sky::Prefs::detach();
        sky::Runtime::startApplication();
        sky::Input::reset();
        sky::Input::setSource(&input_);
        sky::Runtime::addService(&inputService_);
        sky::UiEventSystem::instance().reset();
        sky::Runtime::addService(&sky::UiEventSystem::instance());
        painter_.install();
        sky::registerPhysicsTypes();
        sky::registerAudioTypes();
        sky::registerAnimTypes();
        sky::registerUiTypes();
        sky::registerRenderTypes();
        sky::registerGameTypes();
    }
    ~HeadlessGame() {
        sky::Runtime::startApplication();
        painter_.uninstall();
        sky::Runtime::removeService(&sky::UiEventSystem::instance());
        sky::Runtime::removeService(&inputService_);
        sky::Input::setSource(nullptr);
        sky::Input::reset();
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    sky::ScriptedInput& input() { return input_; }

  private:
    sky::ScriptedInput input_;
    sky::InputService inputService_;
    sky::RecordingGui painter_;
};

/// A JSON file of the source tree (a test fixture); false with `error` when missing or unparsable.
inline bool readSourceJson(const std::string& relative, sky::Json& out, std::string& error) {
    std::ifstream in(std::string(SKYROUTE_SOURCE_DIR) + "/" + relative);
    if (!in) {
        error = "cannot read " + relative;
        return false;
    }
    out = sky::Json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        error = relative + " does not parse";
        return false;
    }
    return true;
}

}  // namespace bench
