/*
 * Keeps at most one scene request and carries it out later, in sceneChange, so that load and
 * loadAsync return before anything is replaced. A plain request is read and built in one
 * sceneChange call; an async one is read in one call, staged, and built in a later one. loadNow
 * does the whole job at once. Both routes meet in replaceScene, and all of them share the single
 * ManagerState, where the newest request overwrites an older one.
 */
#include "engine/scene/SceneManager.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneLoader.h"

namespace sky {
namespace {

struct Request {
    std::string name;  // build-list name
    int buildIndex = -1;
    bool async = false;
};

// An asynchronous load whose file has been read; it is put in place in the next scene change.
struct Staged {
    Request request;
    Json doc;
};

// The state behind every SceneManager call. A request moves from requested to staged only when it
// is async, and both are empty while nothing is pending.
struct ManagerState {
    SceneInfo current;
    std::optional<Request> requested;
    std::optional<Staged> staged;
    // Shared with the callers of loadAsync, who can still read the outcome after settle drops the
    // entries here.
    std::vector<std::shared_ptr<AsyncLoad>> waiting;
    std::vector<std::function<void()>> listeners;
    // Emptied by takeLoadFailure, while lastFailure keeps its text until reset. loadNow sets only
    // this one.
    std::string failure;
    std::string lastFailure;
    int failedLoads = 0;
};

ManagerState& managerState() {
    static ManagerState s;
    return s;
}

// Leaves async false; requestAsync turns it on for the async calls.
std::optional<Request> requestByName(std::string_view name) {
    const int index = Content::buildIndexOf(name);
    if (index < 0) return std::nullopt;
    return Request{std::string(name), index};
}

std::string unknownName(std::string_view name) {
    return "no scene named \"" + std::string(name) + "\" in the build list";
}

std::optional<Request> requestByIndex(int index) {
    const std::string* name = Content::sceneNameAt(index);
    if (!name) return std::nullopt;
    return Request{*name, index};
}

std::string unknownIndex(int index) {
    return "no scene at build index " + std::to_string(index) + " (the build list holds " +
           std::to_string(Content::sceneCount()) + ")";
}

bool readScene(const std::filesystem::path& file, Json& doc, std::string& error) {
    return readJsonFile(file, file.string(), doc, error);
}

// A scene of the build list must call itself by the name the list gives it, or the name read back
// from activeScene() would not find it again.
bool nameMatches(const Json& doc, const std::string& expected, const std::string& label, std::string& error) {
    if (!doc.is_object()) return true;  // the loader reports it
    const auto name = doc.find("name");
    // The comparison is exact, so a file named "hub" is refused for the list entry "Hub". A
    // missing name, or one that is not a string, passes.
    if (name == doc.end() || !name->is_string() || name->get<std::string>() == expected) return true;
    error = label + ": the file is named \"" + name->get<std::string>() +
            "\" but the build list calls it \"" + expected + "\"";
    return false;
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    // With an error_code the call returns false for a missing file instead of throwing.
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec);
}

// Builds `doc` into a fresh scene and, once it is complete, destroys the scene it replaces before
// any new awake runs. On failure the old scene stays active.
bool replaceScene(const Json& doc, const std::string& label, SceneInfo& info, std::string& error) {
    const int old = Runtime::activeScene();
    const int fresh = Runtime::newSceneHandle();
    // The builder places objects in the active scene, so the fresh handle has to be active before
    // loadDocument runs. The old handle is kept for the callback, which runs only after a
    // successful build, and for switching back on failure.
    Runtime::setActiveScene(fresh);
    std::string docName;
    const bool ok = SceneLoader::loadDocument(doc, label, error, &docName, [old] {
        if (old != 0) Runtime::destroyScene(old);  // 0 is the persistent set
    });
    if (!ok) {
        Runtime::setActiveScene(old);
        return false;
    }
    if (info.name.empty()) info.name = docName;
    info.handle = fresh;
    // Set before sceneLoaded(), so that code reached from there gets the new scene from
    // activeScene().
    managerState().current = info;
    Runtime::sceneLoaded();
    return true;
}

// The constant exists for its initialiser, which hands reset to Runtime during static
// initialisation.
[[maybe_unused]] const bool kSceneManagerFreshStart = Runtime::onFreshStart(&SceneManager::reset);

}  // namespace

// The second static registers the manager with Runtime once, on the first call; the comma
// expression only supplies a value to initialise it. The load functions call instance() first so
// that this has happened before they record or run a load.
SceneManager& SceneManager::instance() {
    static SceneManager manager;
    static const bool added = (Runtime::addService(&manager), true);
    (void)added;
    return manager;
}

// Gives every waiting operation the same state, including those whose own request was overwritten
// by a newer one: they finish with the load that took its place.
void SceneManager::settle(float progress, bool done) {
    auto& waiting = managerState().waiting;
    for (const auto& op : waiting) {
        op->progress_ = progress;
        op->done_ = done;
    }
    if (done) waiting.clear();
}

void SceneManager::countFailure(const std::string& message) {
    Log::error("SCENE: " + message);
    ManagerState& st = managerState();
    st.failure = message;
    st.lastFailure = message;
    ++st.failedLoads;
}

void SceneManager::failed(const std::string& message) {
    countFailure(message);
    // Marked before settle, which clears the list. A failed operation therefore also ends with
    // progress 1 and done set.
    for (const auto& op : managerState().waiting) op->failed_ = true;
    settle(1, true);
}

void SceneManager::refuse(const std::string& message, AsyncLoad* op) {
    // The request before it, if any, still stands.
    countFailure(message);
    // A refused operation never joined the waiting list, so settle would not reach it; plain loads
    // pass null.
    if (op) op->done_ = op->failed_ = true;
}

// Only records the request. Two calls before the next sceneChange leave just the second one, and
// an unknown name leaves the earlier request in place.
void SceneManager::load(std::string_view name) {
    instance();
    if (auto r = requestByName(name))
        managerState().requested = std::move(*r);
    else
        refuse(unknownName(name), nullptr);
}

void SceneManager::load(int buildIndex) {
    instance();
    if (auto r = requestByIndex(buildIndex))
        managerState().requested = std::move(*r);
    else
        refuse(unknownIndex(buildIndex), nullptr);
}

namespace {

void requestAsync(Request r, const std::shared_ptr<AsyncLoad>& op) {
    r.async = true;
    managerState().requested = std::move(r);
    managerState().waiting.push_back(op);
}

}  // namespace

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(int buildIndex) {
    instance();
    auto op = std::make_shared<AsyncLoad>();
    if (auto r = requestByIndex(buildIndex))
        requestAsync(std::move(*r), op);
    else
        refuse(unknownIndex(buildIndex), op.get());
    return op;
}

std::shared_ptr<AsyncLoad> SceneManager::loadAsync(std::string_view name) {
    instance();
    auto op = std::make_shared<AsyncLoad>();
    if (auto r = requestByName(name))
        requestAsync(std::move(*r), op);
    else
        refuse(unknownName(name), op.get());
    return op;
}

// Carries out at most one step per call. For an async load the first call reads the file and sets
// progress to 0.5; the next one, if no newer request has come in, builds it and sets progress to
// 1.
void SceneManager::sceneChange() {
    ManagerState& st = managerState();
    std::optional<Request> request = std::move(st.requested);
    // A moved-from optional still holds a value, so it is cleared explicitly. Clearing it before
    // the work also lets a load requested during this call survive until the next one.
    st.requested.reset();
    Json doc;
    if (request) {
        st.staged.reset();  // replaced by the newer request
        const std::filesystem::path file = Content::scenePath(request->name);
        std::string error;
        if (!readScene(file, doc, error) || !nameMatches(doc, request->name, file.string(), error)) {
            failed("scene \"" + request->name + "\" not loaded: " + error);
            return;
        }
        if (request->async) {
            st.staged = Staged{std::move(*request), std::move(doc)};
            settle(0.5f, false);
            return;
        }
    } else if (st.staged) {
        request = std::move(st.staged->request);
        doc = std::move(st.staged->doc);
        st.staged.reset();
    } else {
        return;
    }
    // The handle stays 0 until replaceScene fills it in.
    SceneInfo info{request->name, request->buildIndex, 0};
    std::string error;
    if (!replaceScene(doc, Content::scenePath(request->name).string(), info, error)) {
        failed("scene \"" + request->name + "\" not loaded: " + error);
        return;
    }
    // Comes before the listeners, so that a loadAsync made by one of them joins an emptied list
    // and is not marked done by this load.
    settle(1, true);
    // Listeners may request the next load; copy so that a listener added meanwhile waits its turn.
    const auto listeners = st.listeners;
    for (const auto& listener : listeners) listener();
}

// Takes a path ending in ".json", a build index or a build-list name, tried in that order.
// Failures are returned and kept for takeLoadFailure, but are neither logged nor counted in
// failedLoads.
bool SceneManager::loadNow(std::string_view nameIndexOrFile, std::string& error) {
    instance();
    ManagerState& st = managerState();
    const std::string text(nameIndexOrFile);
    std::optional<Request> request;
    std::filesystem::path file;
    int index = -1;
    // The text counts as an index only if the parse uses all of it: "2" is index 2, while "2b"
    // stops one character early and is looked up as a name.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (text.ends_with(".json")) {
        file = text;
        // A relative path not found from the working folder is taken as one under the content folder.
        std::error_code ec;
        if (file.is_relative() && !std::filesystem::exists(file, ec)) {
            const std::filesystem::path inContent = Content::resolve(text);
            // If the content folder has no such file either, the path stays as written and the
            // read error names that one.
            if (!inContent.empty() && std::filesystem::exists(inContent, ec)) file = inContent;
        }
    } else if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) {
        const std::string* name = Content::sceneNameAt(index);
        if (!name) {
            error = "no scene at build index " + text + " (the build list holds " +
                    std::to_string(Content::sceneCount()) + ")";
            st.failure = error;
            return false;
        }
        request = Request{*name, index};
    } else if (Content::buildIndexOf(text) >= 0) {
        request = Request{text, Content::buildIndexOf(text)};
    } else {
        error = "no scene named \"" + text + "\" in the build list";
        st.failure = error;
        return false;
    }
    if (request) file = Content::scenePath(request->name);

    Json doc;
    SceneInfo info;
    if (!readScene(file, doc, error) || (request && !nameMatches(doc, request->name, file.string(), error))) {
        st.failure = error;
        return false;
    }
    if (request) {
        info = {request->name, request->buildIndex, 0};
    } else {
        // A file of the build list keeps its index; any other file has none.
        const auto name = doc.is_object() ? doc.find("name") : doc.end();
        info.name = name != doc.end() && name->is_string() ? name->get<std::string>() : file.stem().string();
        const int listed = Content::buildIndexOf(info.name);
        // The name alone is not enough: a copy elsewhere that carries a listed name is a different
        // file on disk and gets -1.
        info.buildIndex = listed >= 0 && sameFile(file, Content::scenePath(info.name)) ? listed : -1;
    }
    if (!replaceScene(doc, file.string(), info, error)) {
        st.failure = error;
        return false;
    }
    // The run starts here: a load asked for before it would undo it.
    st.requested.reset();
    st.staged.reset();
    settle(1, true);
    const auto listeners = st.listeners;
    for (const auto& listener : listeners) listener();
    return true;
}

SceneInfo SceneManager::activeScene() {
    SceneInfo info = managerState().current;
    // Before this manager has put a scene in place, the handle comes from Runtime instead.
    if (info.handle == 0) info.handle = Runtime::activeScene();
    return info;
}

int SceneManager::failedLoads() {
    return managerState().failedLoads;
}

const std::string& SceneManager::lastFailure() {
    return managerState().lastFailure;
}

std::string SceneManager::takeLoadFailure() {
    std::string out;
    // The swap leaves the stored text empty, so each failure is handed out once.
    out.swap(managerState().failure);
    return out;
}

void SceneManager::onSceneChanged(std::function<void()> listener) {
    // An empty function is dropped here, since calling it after a load would throw.
    if (listener) managerState().listeners.push_back(std::move(listener));
}

// Listeners are dropped as well, so code that still wants scene changes must call onSceneChanged
// again.
void SceneManager::reset() {
    ManagerState& st = managerState();
    st.current = {};
    st.requested.reset();
    st.staged.reset();
    st.waiting.clear();
    st.listeners.clear();
    st.failure.clear();
    st.lastFailure.clear();
    st.failedLoads = 0;
}

}  // namespace sky
