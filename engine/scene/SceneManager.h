#pragma once
// Scene loading by name or build index, now or at the start of the next frame, and asynchronously.
//
// A load replaces the current scene: its objects are destroyed, persistent ones kept; the new
// scene's objects get awake/onEnable while loading and start in the first frame after it.
// Unknown names and indices, and files that do not load, are one error line and nothing changes.
//
// Requests wait for the SceneChange phase of the next frame; when several are made before it, only
// the last one counts. load() is carried out in that phase. loadAsync() reads the file in that
// phase (progress 0.45) and puts the scene in place in the one after (isDone). An operation whose
// request was replaced by a later one is done with that later change; one whose file failed to load,
// or that names no scene of the build list, is done and failed. Every failed load is counted, so a
// screen can tell the player that the scene they asked for did not come.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace sky {

struct SceneInfo {
    std::string name;     // "" before any scene is loaded
    int buildIndex = -1;  // -1 for a scene loaded from a file outside the build list
    int handle = 0;       // runtime scene handle of its objects
};

/// Progress of a loadAsync: done in the frame the new scene is in place (at least one frame later).
class AsyncLoad {
  public:
    bool isDone() const { return done_; }
    /// Done without a new scene: the file did not load, or the build list holds no such scene.
    bool failed() const { return failed_; }
    float progress() const { return done_ ? 1.0f : 0.9f * progress_; }

  private:
    friend class SceneManager;
    bool done_ = false;
    bool failed_ = false;
    float progress_ = 0;
};

class SceneManager final : public FrameService {
  public:
    /// The one manager; registers itself with the runtime on first use.
    static SceneManager& instance();

    /// Requests a load at the start of the next frame.
    static void load(std::string_view name);
    static void load(int buildIndex);
    static std::shared_ptr<AsyncLoad> loadAsync(int buildIndex);
    static std::shared_ptr<AsyncLoad> loadAsync(std::string_view name);

    /// Loads at once, outside the frame (start of a run, tests): a build-list name, an index as
    /// text, or a path to a .json scene file (a relative one is looked for from the working folder,
    /// then under the content folder). False with `error` naming file, object and field.
    static bool loadNow(std::string_view nameIndexOrFile, std::string& error);

    static SceneInfo activeScene();
    /// The message of the last load that failed since the last call to `takeLoadFailure` (empty if none).
    static std::string takeLoadFailure();
    /// Loads that failed in this run (files that did not load, unknown names and indices); it only grows.
    static int failedLoads();
    /// The message of the latest failed load, kept until reset (empty if none).
    static const std::string& lastFailure();

    /// Called after every scene change (the app saves preferences there).
    static void onSceneChanged(std::function<void()> listener);
    /// Forgets the current scene and pending loads (application start).
    static void reset();

    void sceneChange() override;

  private:
    SceneManager() = default;
    static void settle(float progress, bool done);
    static void countFailure(const std::string& message);
    static void failed(const std::string& message);
    static void refuse(const std::string& message, AsyncLoad* op);
};

}  // namespace sky
