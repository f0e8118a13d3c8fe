#pragma once
// Internal: finds the one object an object path names among the top-level objects of a file.
// A path that matches two objects of the same name is refused rather than guessed.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sky {

class GameObject;

class PathFinder {
  public:
    explicit PathFinder(const std::vector<GameObject*>& roots);

    /// "Root/Child/Leaf" from the roots; nullptr with `why` when nothing or several match.
    GameObject* find(std::string_view path, std::string& why) const;
    /// "Child/Leaf" below `from`.
    static GameObject* findBelow(GameObject& from, std::string_view path, std::string& why);

  private:
    struct Entry {
        GameObject* first = nullptr;
        int count = 0;
    };
    std::unordered_map<std::string_view, Entry> roots_;
};

}  // namespace sky
