#pragma once
// Where content files live and the build list (content/build.json): scene names in build order.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sky {

class Content {
  public:
    /// The content folder (ContentRoot); defaults to the source tree's content/.
    static const std::filesystem::path& root();
    static void setRoot(const std::filesystem::path& folder);
    /// A path under the content folder; refuses absolute paths and ".." (returns empty).
    static std::filesystem::path resolve(std::string_view relative);
    /// Forgets the build list (program start).
    static void reset();

    /// Reads content/build.json: {"scenes": ["Splash", "MainMenu", ...]} with files scenes/NAME.json.
    static bool loadBuildList(std::string& error);
    static int buildIndexOf(std::string_view sceneName);    // -1 when absent
    static const std::string* sceneNameAt(int buildIndex);  // nullptr when out of range
    static int sceneCount();
    static std::filesystem::path scenePath(std::string_view sceneName);
    /// Replaces the build list (tests).
    static void setBuildList(std::vector<std::string> names);
};

}  // namespace sky
