/*
 * Turns raw bytes into text, feeds it to the scene, prefab, preferences or scenario reader, and
 * judges the outcome. Each check returns an empty string when all is well and otherwise a sentence
 * about the first problem, so callers can chain checks and stop early. A refused input is a good
 * outcome as long as its message keeps the rules of checkRefusal. Scene and preferences inputs
 * share one temporary work folder, which setUp creates on first use and which must exist before
 * any file is written; scenario input needs neither.
 */
#include "tests/fuzz/FuzzTargets.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "app/ScenarioParser.h"
#include "app/TypeRegistrations.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsCodec.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneLoader.h"

namespace sky::fuzz {
namespace {

namespace fs = std::filesystem;

// Serves both as the label given to the readers and as the name of the prefab file, so one search
// string fits every refusal message.
constexpr const char* kLabel = "fuzz.json";

// Empty until setUp assigns it; setUp takes a non-empty path as the sign that it has already run.
fs::path& workFolder() {
    static fs::path folder;
    return folder;
}

// The explicit size keeps zero bytes inside the input, where a plain C string would end at the
// first one.
std::string textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Every refusal is one line that names the input (a fault inside a prefab it instances names the
// prefab first and the input after it).
std::string checkRefusal(const std::string& error, std::string_view label, const char* what) {
    // An empty message is tested first, since it would otherwise be reported as one that does not
    // name the input.
    if (error.empty()) return std::string(what) + ": refused without a message";
    if (error.find('\n') != std::string::npos)
        return std::string(what) + ": message of several lines: " + error;
    if (error.find(label) == std::string::npos)
        return std::string(what) + ": message does not name the input: " + error;
    return {};
}

// All arguments are evaluated before the call, so this picks the first complaint but does not skip
// later checks.
std::string firstProblem(std::initializer_list<std::string> problems) {
    for (const auto& p : problems)
        if (!p.empty()) return p;
    return {};
}

void writeFile(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text is flushed before a
    // reader opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The real content, reached through links, with a prefabs folder of our own beside the real prefabs.
void makeContentFolder(const fs::path& folder) {
    const fs::path real = fs::path(SKYROUTE_SOURCE_DIR) / "content";
    fs::create_directories(folder / "prefabs");
    for (const auto& entry : fs::directory_iterator(real)) {
        const auto name = entry.path().filename();
        // Linking this folder whole would send the prefab files written by loadAsPrefab into the
        // real content. It is therefore a real directory whose entries are linked one by one
        // below.
        if (name == "prefabs") continue;
        fs::create_symlink(entry.path(), folder / name);
    }
    for (const auto& entry : fs::directory_iterator(real / "prefabs"))
        fs::create_symlink(entry.path(), folder / "prefabs" / entry.path().filename());
}

std::string loadAsScene(const std::string& text) {
    Json doc;
    std::string error;
    // Text that is not JSON ends here, and only its message is judged.
    if (!parseJsonText(text, kLabel, doc, error)) return checkRefusal(error, kLabel, "scene text");
    std::string name;
    if (SceneLoader::loadDocument(doc, kLabel, error, &name)) return {};
    // The object check relies on sceneInput having restarted the runtime just before, so anything
    // found here was left by this load.
    return firstProblem({checkRefusal(error, kLabel, "scene"),
                         Runtime::objects().empty() ? "" : "a refused scene left objects behind"});
}

std::string loadAsPrefab(const std::string& text) {
    // Each input overwrites the same file, so the folder does not grow during a long run.
    writeFile(workFolder() / "content" / "prefabs" / kLabel, text);
    std::string error;
    if (SceneLoader::instantiatePrefab(std::string("prefabs/") + kLabel, nullptr, error)) return {};
    const auto at = error.find(kLabel);
    if (at == std::string::npos) return "prefab: message does not name the file: " + error;
    // The file name was already found above. The text before it is by nature part of the message,
    // so checkRefusal finds its label at once and what it adds here is the one-line rule.
    return firstProblem({checkRefusal(error, error.substr(0, at), "prefab"),
                         Runtime::objects().empty() ? "" : "a refused prefab left objects behind"});
}

std::string codecRoundTrip(const std::string& text) {
    PrefMap first;
    std::vector<std::string> notes;
    // A non-empty return is a refusal, which ends the check without complaint. Notes on this first
    // reading are ignored because the input itself may be flawed; text made by formatPrefs has no
    // such excuse, so below a single note counts as a problem.
    if (!parsePrefs(text, first, &notes).empty()) return {};
    const std::string written = formatPrefs(first);
    PrefMap second;
    std::vector<std::string> secondNotes;
    const std::string fault = parsePrefs(written, second, &secondNotes);
    if (!fault.empty()) return "prefs: the written file does not read back: " + fault;
    if (!secondNotes.empty()) return "prefs: the written file is flawed: " + secondNotes.front();
    if (second != first) return "prefs: the written file reads back other values";
    return {};
}

// What a player's device does: a start with this file, a save, another start.
std::string storeRoundTrip(const std::string& text) {
    const fs::path file = workFolder() / "prefs" / "prefs.json";
    // Clears whatever the previous input's run left in the folder, so this start sees only the
    // file written below.
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    writeFile(file, text);
    // Emptied so that the lines examined below come from this open alone.
    Log::clear();
    if (!Prefs::open(file)) return "prefs: a regular file was refused: " + Prefs::lastError();
    for (const auto& line : Log::lines())
        if (line.text.find('\n') != std::string::npos) return "prefs: a log line of several lines";
    // Taken before the save, to be compared with what the second open reads.
    const auto loaded = Prefs::toJson();
    Prefs::setString("fuzz", text);  // any text a behaviour may store, bad UTF-8 included
    Prefs::deleteKey("fuzz");
    if (!Prefs::save()) return "prefs: save failed";
    Prefs::detach();
    Log::clear();
    if (!Prefs::open(file)) return "prefs: the saved file was refused: " + Prefs::lastError();
    std::string problem;
    if (Log::errorCount() > 0)
        problem = "prefs: the saved file reads with an error: " + Log::lines().front().text;
    else if (Prefs::toJson() != loaded)
        problem = "prefs: the saved file reads back other values";
    Prefs::detach();
    return problem;
}

}  // namespace

void setUp() {
    // Makes repeated calls harmless: the entry points call this for every input, so they also work
    // in a program that never called it first.
    if (!workFolder().empty()) return;
    Log::setPrinting(false);
    // On Linux /dev/shm is held in memory, which suits files rewritten for every input; elsewhere
    // the ordinary temporary folder is used.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "skyroute-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and holds the real folder name afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    workFolder() = pattern;
    makeContentFolder(workFolder() / "content");
    Runtime::startApplication();
    registerAllTypes();
    Content::setRoot(workFolder() / "content");
    // The folder goes when the process ends normally; a crashed run leaves it for a look.
    std::atexit([] {
        // The overload taking an error code reports failure without a filesystem exception, which
        // must not escape from an exit handler.
        std::error_code ignored;
        // remove_all deletes symbolic links without following them, so the real content stays. The
        // static path was constructed before this handler was registered, so it is destroyed only
        // after the handler has run.
        fs::remove_all(workFolder(), ignored);
    });
}

std::string sceneInput(const std::uint8_t* data, std::size_t size) {
    setUp();
    const std::string text = textOf(data, size);
    // The runtime is restarted before, between and after the two loads, so neither sees the
    // other's objects and none are left for the next input.
    Runtime::startApplication();
    std::string problem = loadAsScene(text);
    Runtime::startApplication();
    if (problem.empty()) problem = loadAsPrefab(text);
    Runtime::startApplication();
    return problem;
}

std::string prefsInput(const std::uint8_t* data, std::size_t size) {
    setUp();
    const std::string text = textOf(data, size);
    // The codec check works in memory alone; the store check, which writes files, runs only when
    // the codec found no problem.
    std::string problem = codecRoundTrip(text);
    if (problem.empty()) problem = storeRoundTrip(text);
    return problem;
}

std::string scenarioInput(const std::uint8_t* data, std::size_t size) {
    Scenario scenario;
    std::string error;
    // An accepted scenario is not examined further; only a refusal has its message checked.
    if (parseScenarioText(textOf(data, size), kLabel, scenario, error)) return {};
    return checkRefusal(error, kLabel, "scenario");
}

}  // namespace sky::fuzz
