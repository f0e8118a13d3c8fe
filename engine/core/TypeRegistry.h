#pragma once
// The table of registered component classes, keyed by name.
#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeInfo.h"

namespace sky {

class Behaviour;
class Gui;

class TypeRegistry {
  public:
    /// Registers class C under `name`. Registering the same class again returns the existing entry
    /// unchanged, so registration functions may be called more than once.
    template <class C>
    static TypeInfo& add(std::string name, int executionOrder = 0) {
        if (Slot<C>::info) return *Slot<C>::info;
        TypeInfo& info = newType(std::move(name));
        info.order_ = executionOrder;
        info.isBehaviour_ = std::is_base_of_v<Behaviour, C>;
        if constexpr (std::is_base_of_v<Behaviour, C>) {
            // A hook not overridden anywhere below Behaviour is still Behaviour's own member.
            info.hasUpdate_ = !std::is_same_v<decltype(&C::update), void (Behaviour::*)()>;
            info.hasLateUpdate_ = !std::is_same_v<decltype(&C::lateUpdate), void (Behaviour::*)()>;
            info.hasOnGui_ = !std::is_same_v<decltype(&C::onGui), void (Behaviour::*)(Gui&)>;
        }
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            info.create_ = [] { return std::unique_ptr<Component>(new C()); };
        info.isInstance_ = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        Slot<C>::info = &info;
        return info;
    }

    template <class C>
    static const TypeInfo* of() {
        return Slot<C>::info;
    }
    template <class C>
    static bool has() {
        return Slot<C>::info != nullptr;
    }

    static const TypeInfo* find(std::string_view name);
    static const std::vector<std::unique_ptr<TypeInfo>>& all();
    /// Restores every class-wide field to its program-start value.
    static void resetStatics();
    /// "Class.field" → the static field, or nullptr.
    static const StaticFieldInfo* findStatic(std::string_view qualifiedName);

  private:
    template <class C>
    struct Slot {
        static inline TypeInfo* info = nullptr;
    };
    static TypeInfo& newType(std::string name);
};

template <class Base>
TypeInfo& TypeInfo::inherits() {
    const TypeInfo* base = TypeRegistry::of<Base>();
    assert(base && "register the base class first");
    fields_.insert(fields_.begin(), base->fields_.begin(), base->fields_.end());
    methods_.insert(methods_.end(), base->methods_.begin(), base->methods_.end());
    routines_.insert(routines_.end(), base->routines_.begin(), base->routines_.end());
    return *this;
}

}  // namespace sky
