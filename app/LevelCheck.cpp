#include "app/LevelCheck.h"

#include <unistd.h>

#include <filesystem>

#include "app/AppStart.h"
#include "app/ClassUse.h"
#include "app/LevelRules.h"
#include "app/RestTilt.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"

namespace sky {
namespace {

// Long enough for every start hook and the first scheduled calls of a level's opening.
constexpr int kFramesAfterLoad = 3;

// The check must not touch the player's preferences; each scene starts from an empty store.
std::filesystem::path scratchPrefs() {
    std::error_code ec;
    auto folder = std::filesystem::temp_directory_path(ec) / ("skyroute-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder, ec);
    return folder / "prefs.json";
}

void append(std::vector<std::string>& to, std::vector<std::string> more) {
    to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// Loads one scene in a fresh run and gathers its problems.
std::vector<std::string> checkScene(const std::string& scene, const AppOptions& options) {
    std::vector<std::string> problems;
    ScriptedInput input;
    input.setTilt(kRestTilt);
    std::string error;
    if (!startApp(options, input, error)) return {scene + ": -: " + error};
    Log::clear();
    if (!SceneManager::loadNow(scene, error)) {
        problems.push_back(scene + ": -: loads without error: " + error);
    } else {
        SceneManager::takeLoadFailure();
        for (int i = 0; i < kFramesAfterLoad; ++i) Runtime::frame(1.0f / 60.0f);
        append(problems, levelProblems(scene));
        append(problems, assetProblems(scene));
        // Clips are read when first played; the check reads the rest so a broken one is still found.
        AudioClip::readAllPending();
    }
    for (const LogLine& line : Log::lines())
        if (line.channel == LogChannel::Error) problems.push_back(scene + ": -: logs no error: " + line.text);
    Input::setSource(nullptr);
    finishApp();
    return problems;
}

}  // namespace

int runCheck(const AppOptions& given, std::ostream& out) {
    AppOptions options = given;
    options.headless = true;
    // The scenes' own log lines would bury the problem lines; errors among them are reported.
    Log::setPrinting(false);
    options.prefs = scratchPrefs();
    ScriptedInput input;
    std::string error;
    if (!startApp(options, input, error) || !Content::loadBuildList(error)) {
        Input::setSource(nullptr);
        out << "check: " << (error.empty() ? "cannot read the build list" : error) << "\n";
        return 2;
    }
    std::vector<std::string> scenes = options.checkScenes;
    std::vector<std::string> problems;
    if (scenes.empty()) {
        for (int i = 0; i < Content::sceneCount(); ++i) {
            const std::string& name = *Content::sceneNameAt(i);
            std::error_code ec;
            if (std::filesystem::is_regular_file(Content::scenePath(name), ec))
                scenes.push_back(name);
            else
                out << "check: " << name << ": no scene file yet; skipped\n";
        }
        // Only the whole build list can tell that a class is placed nowhere.
        append(problems, unplacedClassProblems(scenes));
    }
    Input::setSource(nullptr);
    finishApp();
    for (const std::string& scene : scenes) append(problems, checkScene(scene, options));

    std::error_code ec;
    std::filesystem::remove_all(options.prefs.parent_path(), ec);
    for (const std::string& line : problems) out << line << "\n";
    out << "check: " << scenes.size() << " scenes, " << problems.size() << " problems" << std::endl;
    return problems.empty() ? 0 : 2;
}

}  // namespace sky
