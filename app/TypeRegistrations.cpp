#include "app/TypeRegistrations.h"

#include <algorithm>
#include <vector>

// Each module that registers component classes adds its header here and one line below.

namespace sky {
namespace {

std::vector<void (*)()>& extraRegistrations() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void registerAllTypes() {
    // One line per module, in dependency order, e.g.:
    //   registerPhysicsTypes();
    for (auto* registration : extraRegistrations()) registration();
}

void addTypeRegistration(void (*registration)()) {
    auto& list = extraRegistrations();
    if (std::find(list.begin(), list.end(), registration) == list.end()) list.push_back(registration);
}

}  // namespace sky
