#pragma once
// The application as the platform sees it: quitting, links, network, device kind, frame rate.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sky {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// Hands an address to the system (browser or app store). The desktop one runs the desktop's
/// opener directly, never through a shell.
class UrlOpener {
  public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url) = 0;
};

class Application {
  public:
    static void quit();
    static bool quitRequested();

    /// The link table from content settings: key → address. Only these addresses can be opened.
    static void setLinks(std::map<std::string, std::string> links);
    /// The address of a link key; empty (and an error line) when the table has no such key.
    static std::string link(std::string_view key);
    /// Opens an address of the link table that starts with "https://"; anything else is refused
    /// with an error line. True when handed to the system.
    static bool openUrl(std::string_view url);
    /// The opener used by openUrl (not owned); nullptr means the desktop's own.
    static void setUrlOpener(UrlOpener* opener);

    static NetworkReachability internetReachability();
    /// Fixes the reachability reading (tests, --offline); nullopt reads the machine's interfaces.
    static void setReachabilityOverride(std::optional<NetworkReachability> value);

    static bool isMobilePlatform();
    static void setMobilePlatform(bool mobile);

    static int targetFrameRate();
    static void setTargetFrameRate(int fps);

    /// Back to the program-start state (keeps the opener).
    static void reset();
};

/// The screen (or window) in pixels, and what the device does when left alone.
class Screen {
  public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static int width();
    static int height();
    static float dpi();
    static void setSize(int width, int height);
    static void setDpi(float dpi);
    static int sleepTimeout();
    static void setSleepTimeout(int value);
    static void reset();
};

}  // namespace sky
