/*
 * Gives each object a slot in the shared table and names the class when an absent handle is
 * dereferenced; the destructor puts the slot on the free list, from which the next constructor
 * takes it.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace sky {
Object::Object() {
    if (slots_.empty()) slots_.push_back({});
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = std::uint32_t(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = this;
    id_ = {index, slots_[index].generation};
    ++live_;
}

Object::~Object() {
    Slot& slot = slots_[id_.index];
    assert(slot.object == this);
    slot.object = nullptr;
    ++slot.generation;
    // When the counter wraps round to 0 it skips to 1, because a generation of 0 is what an absent
    // id carries.
    if (slot.generation == 0) slot.generation = 1;
    freeSlots_.push_back(id_.index);
    --live_;
}

std::uint32_t Object::liveCount() {
    return live_;
}

void throwAbsentReference(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // A failed demangling falls back on the raw type name.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (name.starts_with("sky::")) name.erase(0, 5);
    throw AbsentReference("absent Ref<" + name + "> dereferenced");
}

}  // namespace sky
