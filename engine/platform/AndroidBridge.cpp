/*
 * Answers questions about the device from the bridge that was set, or from a desktop one built on
 * first use. The desktop bridge keeps its id in a file in the data folder and remembers it in
 * memory once known, while display metrics are read afresh from Screen at each call. A fresh start
 * drops the override.
 */
#include "engine/platform/AndroidBridge.h"

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"

namespace sky {
namespace {

AndroidBridge* override_ = nullptr;

std::filesystem::path defaultDataFolder() {
    // A variable that is set but empty counts as unset, so the search moves on to the next place.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "skyroute";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/skyroute";
    return std::filesystem::temp_directory_path() / "skyroute";
}

// Accepts just the form that secureAndroidId writes; a stored id with upper-case digits or a
// trailing space is replaced.
bool isHexId(const std::string& s) {
    if (s.size() != 16) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

[[maybe_unused]] const bool kAndroidBridgeFreshStart =
    Runtime::onFreshStart([] { AndroidBridge::set(nullptr); });

}  // namespace

AndroidBridge& AndroidBridge::current() {
    static DesktopAndroidBridge desktop(defaultDataFolder());
    return override_ ? *override_ : desktop;
}

void AndroidBridge::set(AndroidBridge* bridge) {
    override_ = bridge;
}

DesktopAndroidBridge::DesktopAndroidBridge(std::filesystem::path dataFolder)
    : folder_(std::move(dataFolder)) {}

std::optional<std::string> DesktopAndroidBridge::secureAndroidId() {
    if (id_) return id_;
    const auto file = folder_ / "device_id";
    std::string stored;
    if (std::ifstream in(file); in && std::getline(in, stored) && isHexId(stored)) return id_ = stored;
    // Like an Android id: 64 random bits as 16 lower-case hex digits, made once per data folder.
    std::random_device rd;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string made;
    for (int i = 0; i < 16; ++i) made += "0123456789abcdef"[digit(rd)];
    // With an error code the call does not throw. If the folder is missing, the write below fails
    // and is logged, and the new id still serves this bridge object.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::ofstream out(file, std::ios::trunc);
    if (!(out << made << '\n')) Log::error("PLATFORM: could not keep the device id in " + file.string());
    return id_ = made;
}

std::optional<DisplayMetrics> DesktopAndroidBridge::displayMetrics() {
    DisplayMetrics m;
    m.heightPixels = Screen::height();
    m.widthPixels = Screen::width();
    m.xdpi = Screen::dpi();
    m.ydpi = Screen::dpi();
    // A density of 1 means 160 dpi, so a 96 dpi window gives 0.6.
    m.density = Screen::dpi() / 160.0f;
    m.densityDpi = int(Screen::dpi());
    m.scaledDensity = m.density;
    return m;
}

}  // namespace sky
