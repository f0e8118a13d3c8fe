#pragma once
// Every live instance of a render component class, in creation order, so the render queries walk
// short lists instead of every object. Components join in their constructor and leave in their
// destructor.
#include <algorithm>
#include <span>
#include <vector>

namespace sky {

template <class T>
class InstanceList {
  public:
    static std::span<T* const> all() { return items(); }
    static void add(T* item) { items().push_back(item); }
    static void remove(T* item) {
        auto& v = items();
        if (auto it = std::find(v.begin(), v.end(), item); it != v.end()) v.erase(it);
    }

  private:
    // Never destroyed: objects still alive at program exit leave the list from their destructors,
    // which may run after function-local statics are gone.
    static std::vector<T*>& items() {
        static auto* list = [] {
            auto* v = new std::vector<T*>();
            v->reserve(256);
            return v;
        }();
        return *list;
    }
};

}  // namespace sky
