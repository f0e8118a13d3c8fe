#include "app/AppStart.h"

#include <map>

#include "app/TypeRegistrations.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputService.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RecordingGui.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiScreen.h"

namespace sky {
namespace {

// A missing build list only matters once a scene is asked for by name or index.
std::string& buildListError() {
    static std::string error;
    return error;
}

// An installed game finds its content beside itself, whatever the working folder.
std::filesystem::path executablePath() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe;
}

bool namesSceneFile(std::string_view scene) {
    return scene.ends_with(".json");
}

// A headless run has no one to show a browser to: links are logged, never handed to the system.
class HeadlessUrlOpener final : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        Log::info("PLATFORM: headless, not opening " + url);
        return true;
    }
};

// The addresses the game may open, by key: {"privacy": "https://…", …}. No file means no links.
bool loadLinkTable(const std::filesystem::path& file, std::string& error) {
    std::map<std::string, std::string> links;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        Json doc;
        if (!readJsonFile(file, file.string(), doc, error)) return false;
        if (!doc.is_object()) {
            error = file.string() + ": the link table must be an object of key to address";
            return false;
        }
        for (const auto& [key, url] : doc.items()) {
            if (!url.is_string()) {
                error = file.string() + ": link \"" + key + "\" must be a text";
                return false;
            }
            links[key] = url.get<std::string>();
        }
    }
    Application::setLinks(std::move(links));
    return true;
}

}  // namespace

bool startApp(const AppOptions& options, InputSource& input, std::string& error) {
    static InputService inputService;
    Runtime::startApplication();
    SceneManager::instance();
    registerAllTypes();

    std::filesystem::path prefsFile = options.prefs.empty() ? Prefs::defaultPath() : options.prefs;
    if (prefsFile.empty()) {
        error = "no preferences file: neither XDG_DATA_HOME nor HOME is set; give --prefs PATH";
        return false;
    }
    if (!Prefs::open(prefsFile)) {
        std::string reason = Prefs::lastError();
        if (reason.starts_with("PREFS: ")) reason.erase(0, 7);
        error = (options.prefs.empty() ? "preferences: " : "--prefs: ") + reason;
        return false;
    }
    SceneManager::onSceneChanged([] { Prefs::saveIfChanged(); });

    Input::setSource(&input);
    Runtime::addService(&inputService);
    // Widgets read this frame's touches, so the event system runs after the input service.
    Runtime::addService(&UiEventSystem::instance());
    Screen::setSize(options.size.width, options.size.height);
    // Menus and the HUD are laid out for the screen they are drawn on, not for the default one.
    UiScreen::setSize(options.size.width, options.size.height);
    if (options.headless) {
        // onGui still runs headless; its drawing is recorded and dropped each frame.
        static RecordingGui painter;
        painter.setScreenSize(float(options.size.width), float(options.size.height));
        painter.install();
    }

    Content::setRoot(ContentRoot::locate(executablePath(), options.content));
    if (!loadLinkTable(Content::root() / "links.json", error)) return false;
    static HeadlessUrlOpener headlessOpener;
    Application::setUrlOpener(options.headless ? &headlessOpener : nullptr);
    buildListError().clear();
    if (!Content::loadBuildList(buildListError()) && buildListError().empty())
        buildListError() = "cannot read the build list of " + Content::root().string();
    return true;
}

bool loadFirstScene(std::string_view scene, std::string& error) {
    if (scene.empty()) scene = "0";
    if (!buildListError().empty() && !namesSceneFile(scene)) {
        error = buildListError();
        return false;
    }
    const bool loaded = SceneManager::loadNow(scene, error);
    SceneManager::takeLoadFailure();  // reported here, not again after the first frame
    return loaded;
}

bool finishApp() {
    // Objects go first: their last hooks may still write preferences. Clearing here also keeps
    // objects from outliving the core's object table at program exit.
    Runtime::clear();
    return Prefs::saveIfChanged();
}

}  // namespace sky
