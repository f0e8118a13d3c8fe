#pragma once
// The live (enabled, on an active object) instances of one UI class, joined in onEnable and left in
// onDisable, so the event system scans only what can be hit or drawn.
#include <algorithm>
#include <span>
#include <vector>

namespace sky {

template <class T>
class UiLiveList {
  public:
    static void add(T* item) {
        auto& l = list();
        if (std::find(l.begin(), l.end(), item) == l.end()) l.push_back(item);
    }
    static void remove(T* item) { std::erase(list(), item); }
    static std::span<T* const> all() { return list(); }

  private:
    static std::vector<T*>& list() {
        static std::vector<T*> items = [] {
            std::vector<T*> v;
            v.reserve(1024);
            return v;
        }();
        return items;
    }
};

}  // namespace sky
