#pragma once
// What the game asks of the Android runtime, behind one interface. The desktop stand-in answers
// with a random id kept in the data folder and the window's metrics.
#include <filesystem>
#include <optional>
#include <string>

namespace sky {

struct DisplayMetrics {
    int heightPixels = 0;
    int widthPixels = 0;
    float xdpi = 0;
    float ydpi = 0;
    float density = 1;
    int densityDpi = 160;
    float scaledDensity = 1;
};

class AndroidBridge {
  public:
    virtual ~AndroidBridge() = default;
    /// The device's secure id setting ("android_id"); nullopt when the device has none.
    virtual std::optional<std::string> secureAndroidId() = 0;
    /// The default display's metrics; nullopt when unavailable.
    virtual std::optional<DisplayMetrics> displayMetrics() = 0;

    /// The bridge in use (the desktop stand-in unless one was set).
    static AndroidBridge& current();
    /// Replaces the bridge (not owned); nullptr returns to the desktop stand-in.
    static void set(AndroidBridge* bridge);
};

class DesktopAndroidBridge final : public AndroidBridge {
  public:
    /// `dataFolder` keeps the id file "device_id" across runs.
    explicit DesktopAndroidBridge(std::filesystem::path dataFolder);
    std::optional<std::string> secureAndroidId() override;
    std::optional<DisplayMetrics> displayMetrics() override;

  private:
    std::filesystem::path folder_;
    std::optional<std::string> id_;
};

}  // namespace sky
