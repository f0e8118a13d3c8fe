#pragma once
// Reflection: what the engine knows of a component class by name.
//
// Each class is registered once, at application start, with its fields (scene files), its methods
// (calls by name, bindings, messages), its routines (started by name) and its class-wide fields
// (reset at application start, read and set by scenario files). Names are looked up when a call is
// made or a file is read, never in a per-frame path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Routine.h"

namespace sky {

class Component;

struct FieldInfo {
    std::string name;
    std::function<std::string(Component&, const Json&, DecodeContext&)> decode;
    std::function<Json(const Component&)> encode;
    std::function<void(Component& dst, const Component& src)> copy;
    std::function<void(Component&, const RemapTable&)> remap;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const Arg&)> call;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(Component&)> make;
};

struct StaticFieldInfo {
    std::string name;  // without the class prefix
    std::function<std::string(const Json&)> set;
    std::function<Json()> get;
    std::function<void()> reset;
};

template <class T>
constexpr ArgKind argKindOf() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<U, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<U, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<U, std::string>)
        return ArgKind::Text;
    else
        static_assert(sizeof(T) == 0,
                      "a method called by name takes no argument or an int, float, bool or text");
}

template <class T>
decltype(auto) argValue(const Arg& a) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, int>)
        return a.i;
    else if constexpr (std::is_same_v<U, float>)
        return a.f;
    else if constexpr (std::is_same_v<U, bool>)
        return a.b;
    else
        return (a.s);
}

class TypeInfo {
  public:
    const std::string& name() const { return name_; }
    /// Place in the order of registration: 0, 1, 2 … for the classes of the program.
    std::size_t index() const { return index_; }
    /// Behaviours of lower order run earlier within each phase.
    int executionOrder() const { return order_; }
    bool isBehaviour() const { return isBehaviour_; }
    /// Whether the class (or a base between it and Behaviour) has its own update, lateUpdate and
    /// onGui; the frame visits only behaviours that do.
    bool hasUpdate() const { return hasUpdate_; }
    bool hasLateUpdate() const { return hasLateUpdate_; }
    bool hasOnGui() const { return hasOnGui_; }
    bool canCreate() const { return bool(create_); }
    std::unique_ptr<Component> create() const { return create_(); }
    bool isInstance(const Component& c) const { return isInstance_(c); }

    const FieldInfo* findField(std::string_view name) const;
    const MethodInfo* findMethod(std::string_view name) const;
    const RoutineInfo* findRoutine(std::string_view name) const;
    const StaticFieldInfo* findStatic(std::string_view name) const;
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<MethodInfo>& methods() const { return methods_; }
    const std::vector<StaticFieldInfo>& statics() const { return statics_; }

    /// Copies the fields, methods and routines of an already registered base class.
    template <class Base>
    [[gnu::cold]] TypeInfo& inherits();

    template <class C, class T>
    [[gnu::cold]] TypeInfo& field(std::string name, T C::*member) {
        if (findField(name)) return *this;  // registered before
        FieldInfo f;
        f.name = std::move(name);
        f.decode = [member](Component& c, const Json& j, DecodeContext& ctx) {
            return decodeValue(j, static_cast<C&>(c).*member, ctx);
        };
        f.encode = [member](const Component& c) { return encodeValue(static_cast<const C&>(c).*member); };
        f.copy = [member](Component& d, const Component& s) {
            static_cast<C&>(d).*member = static_cast<const C&>(s).*member;
        };
        f.remap = [member](Component& c, const RemapTable& t) { remapValue(static_cast<C&>(c).*member, t); };
        fields_.push_back(std::move(f));
        return *this;
    }

    /// A field read and written through accessors (for values that must react when set).
    template <class C, class T>
    [[gnu::cold]] TypeInfo& property(std::string name, T (C::*getter)() const, void (C::*setter)(T)) {
        if (findField(name)) return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.decode = [getter, setter](Component& c, const Json& j, DecodeContext& ctx) {
            std::remove_cvref_t<T> v = (static_cast<C&>(c).*getter)();
            std::string err = decodeValue(j, v, ctx);
            if (err.empty()) (static_cast<C&>(c).*setter)(v);
            return err;
        };
        f.encode = [getter](const Component& c) { return encodeValue((static_cast<const C&>(c).*getter)()); };
        f.copy = [getter, setter](Component& d, const Component& s) {
            (static_cast<C&>(d).*setter)((static_cast<const C&>(s).*getter)());
        };
        f.remap = [](Component&, const RemapTable&) {};
        fields_.push_back(std::move(f));
        return *this;
    }

    template <class C, class R, class... A>
    [[gnu::cold]] TypeInfo& method(std::string name, R (C::*m)(A...)) {
        static_assert(sizeof...(A) <= 1, "a method called by name takes at most one argument");
        if (findMethod(name)) return *this;
        MethodInfo info;
        info.name = std::move(name);
        if constexpr (sizeof...(A) == 0) {
            info.arg = ArgKind::None;
            info.call = [m](Component& c, const Arg&) { (static_cast<C&>(c).*m)(); };
        } else {
            using A0 = std::tuple_element_t<0, std::tuple<A...>>;
            info.arg = argKindOf<A0>();
            info.call = [m](Component& c, const Arg& a) { (static_cast<C&>(c).*m)(argValue<A0>(a)); };
        }
        methods_.push_back(std::move(info));
        return *this;
    }

    template <class C>
    [[gnu::cold]] TypeInfo& routine(std::string name, Routine (C::*m)()) {
        if (findRoutine(name)) return *this;
        routines_.push_back({std::move(name), [m](Component& c) { return (static_cast<C&>(c).*m)(); }});
        return *this;
    }

    /// A class-wide field. Its value at registration is its program-start value, restored by every
    /// application start.
    template <class T>
    [[gnu::cold]] TypeInfo& staticField(std::string name, T* variable) {
        // A second registration must not take the current value as the program-start one.
        if (findStatic(name)) return *this;
        StaticFieldInfo info;
        info.name = std::move(name);
        const std::string where = name_ + "." + info.name;
        info.set = [variable, where](const Json& j) {
            DecodeContext ctx;
            std::remove_cvref_t<T> v = *variable;
            std::string err = decodeValue(j, v, ctx);
            if (err.empty() && !ctx.pending.empty()) err = "a reference cannot be set by value";
            if (!err.empty()) return where + ": " + err;
            *variable = v;
            return std::string();
        };
        info.get = [variable] { return encodeValue(*variable); };
        info.reset = [variable, initial = *variable] { *variable = initial; };
        statics_.push_back(std::move(info));
        return *this;
    }

    /// Extra work at application start beyond restoring class-wide fields.
    TypeInfo& onApplicationStart(std::function<void()> fn) {
        resets_.push_back(std::move(fn));
        return *this;
    }

    void runResets() const;

  private:
    friend class TypeRegistry;
    std::string name_;
    std::size_t index_ = 0;
    int order_ = 0;
    bool isBehaviour_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool hasOnGui_ = true;
    std::function<std::unique_ptr<Component>()> create_;
    std::function<bool(const Component&)> isInstance_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<RoutineInfo> routines_;
    std::vector<StaticFieldInfo> statics_;
    std::vector<std::function<void()>> resets_;
};

}  // namespace sky
