#pragma once
// What a level scene must hold for its behaviours to find what they look up, checked on the loaded
// scene without playing it. Each problem is one line "SCENE: object/path: rule".
#include <string>
#include <vector>

namespace sky {

/// The problems of the active scene, named `scene`. A scene is a level when it has a level manager
/// or an aircraft; other scenes are only checked for their assets.
std::vector<std::string> levelProblems(const std::string& scene);

/// Every sound, picture or font the active scene names that is not a file under the content folder.
std::vector<std::string> assetProblems(const std::string& scene);

}  // namespace sky
