/*
 * Keeps the application's and the screen's state in two file-wide structs, which the static
 * methods read and change. An address must pass two checks, its prefix and the link table, before
 * it goes to the opener that was set or else to the desktop one, so setLinks has to come before
 * openUrl can succeed. Reachability comes from the override if there is one, otherwise from the
 * machine at the moment of the call. A fresh start puts both structs back to their defaults.
 */
#include "engine/platform/Application.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace sky {
namespace {

#ifdef __EMSCRIPTEN__
// The browser has no programs to start: its front end sets an opener of its own (a new tab).
class DesktopUrlOpener final : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        Log::error("PLATFORM: no opener for " + url + " in this page");
        return false;
    }
};
#else
// Runs xdg-open with the address as its one argument; no shell ever sees the text.
class DesktopUrlOpener final : public UrlOpener {
  public:
    bool open(const std::string& url) override {
        pid_t pid = 0;
        std::string program = "xdg-open";
        // The argument list follows the exec convention: program name first, null pointer last.
        // The const_cast is there because the spawn call takes non-const strings.
        char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
        // posix_spawnp searches PATH and returns an error number, 0 on success. Success means that
        // the program was started, not that a page was shown.
        if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
            Log::error("PLATFORM: could not start xdg-open for " + url);
            return false;
        }
        // Never wait for the opener (some desktops keep it until the browser closes); reap
        // finished ones on later calls so none linger.
        started_.push_back(pid);
        // With WNOHANG, waitpid returns 0 at once for a child still running, which stays in the
        // list, and the pid for one that has finished, which is dropped.
        std::erase_if(started_, [](pid_t p) { return waitpid(p, nullptr, WNOHANG) == p; });
        return true;
    }

  private:
    std::vector<pid_t> started_;
};
#endif

// The member defaults are the program-start state: reset() assigns a new AppState, so a field
// added here is reset without further code.
struct AppState {
    bool quit = false;
    std::map<std::string, std::string> links;
    UrlOpener* opener = nullptr;
    std::optional<NetworkReachability> reachability;
    bool mobile = false;
};

AppState app;

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    int sleepTimeout = Screen::SystemSetting;
};

ScreenState screen;

#ifdef __EMSCRIPTEN__
bool anyNetworkInterfaceUp() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
#else
// Counts an interface that has an address, is up and running, and is not loopback, since loopback
// is up even with no network. A failed query reads as no network. The list belongs to the caller
// and must be freed.
bool anyNetworkInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i; i = i->ifa_next)
        if (i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
            !(i->ifa_flags & IFF_LOOPBACK))
            up = true;
    freeifaddrs(list);
    return up;
}
#endif

// A fresh start forgets the opener too: the front end sets its own after it.
[[maybe_unused]] const bool kApplicationFreshStart = Runtime::onFreshStart([] {
    // reset() carries the opener over, so clearing it takes the separate call that follows.
    Application::reset();
    Application::setUrlOpener(nullptr);
    Screen::reset();
});

}  // namespace

// Only raises a flag, which stays up until reset(); whoever runs the program has to poll
// quitRequested().
void Application::quit() {
    app.quit = true;
}
bool Application::quitRequested() {
    return app.quit;
}

void Application::setLinks(std::map<std::string, std::string> links) {
    app.links = std::move(links);
}

// The empty string returned for an unknown key is refused by openUrl, as it lacks the prefix.
std::string Application::link(std::string_view key) {
    auto it = app.links.find(std::string(key));
    if (it == app.links.end()) {
        Log::error("PLATFORM: no link \"" + std::string(key) + "\" in the content settings");
        return {};
    }
    return it->second;
}

bool Application::openUrl(std::string_view url) {
    const std::string text(url);
    if (text.rfind("https://", 0) != 0) {
        Log::error("PLATFORM: refused to open \"" + text + "\": only https:// addresses are opened");
        return false;
    }
    bool known = false;
    // Compares the whole text with the addresses, not the keys: a table address with an extra
    // query string is refused, and an empty table refuses everything.
    for (const auto& [key, address] : app.links) known = known || address == text;
    if (!known) {
        Log::error("PLATFORM: refused to open \"" + text + "\": not in the link table");
        return false;
    }
    // Static so that the list of started processes lasts from one call to the next and finished
    // ones can be reaped.
    static DesktopUrlOpener desktop;
    UrlOpener* opener = app.opener ? app.opener : &desktop;
    Log::info("PLATFORM: opening " + text);
    return opener->open(text);
}

void Application::setUrlOpener(UrlOpener* opener) {
    app.opener = opener;
}

NetworkReachability Application::internetReachability() {
    // The machine's reading cannot tell kinds of network apart and reports a local area network
    // for any live interface; the carrier value can come only from the override.
    if (app.reachability) return *app.reachability;
    return anyNetworkInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                   : NetworkReachability::NotReachable;
}

void Application::setReachabilityOverride(std::optional<NetworkReachability> value) {
    app.reachability = value;
}
bool Application::isMobilePlatform() {
    return app.mobile;
}
void Application::setMobilePlatform(bool mobile) {
    app.mobile = mobile;
}
int Application::targetFrameRate() {
    return Time::targetFrameRate();
}
void Application::setTargetFrameRate(int fps) {
    Time::setTargetFrameRate(fps);
}

void Application::reset() {
    // Saved first because the assignment below overwrites the whole struct, opener included.
    UrlOpener* opener = app.opener;
    app = AppState{};
    app.opener = opener;
}

int Screen::width() {
    return screen.width;
}
int Screen::height() {
    return screen.height;
}
float Screen::dpi() {
    return screen.dpi;
}

void Screen::setSize(int width, int height) {
    // One bad dimension rejects both, so the old width and height stay together as a pair.
    if (width <= 0 || height <= 0) {
        Log::error("PLATFORM: screen size must be positive, got " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    screen.width = width;
    screen.height = height;
}

void Screen::setDpi(float dpi) {
    // Written as a negation so that NaN is refused as well; `dpi <= 0` would let it through.
    if (!(dpi > 0)) {
        Log::error("PLATFORM: screen dpi must be positive");
        return;
    }
    screen.dpi = dpi;
}

int Screen::sleepTimeout() {
    return screen.sleepTimeout;
}
void Screen::setSleepTimeout(int value) {
    screen.sleepTimeout = value;
}
void Screen::reset() {
    screen = ScreenState{};
}

}  // namespace sky
