/*
 * Keeps the process-wide list of registered classes and answers lookups by name with linear
 * searches that return nullptr on a miss. Restoring class-wide state walks the list in
 * registration order, finishing one class before the next.
 */
#include "engine/core/TypeRegistry.h"

#include <cassert>

#include "engine/core/Log.h"

namespace sky {
namespace {

// The list is built on first use, so it exists however early a class registers. Holding pointers
// keeps each TypeInfo at its address while the list grows.
std::vector<std::unique_ptr<TypeInfo>>& types() {
    static std::vector<std::unique_ptr<TypeInfo>> list;
    return list;
}

}  // namespace

const FieldInfo* TypeInfo::findField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view name) const {
    for (const auto& m : methods_)
        if (m.name == name) return &m;
    return nullptr;
}

const RoutineInfo* TypeInfo::findRoutine(std::string_view name) const {
    for (const auto& r : routines_)
        if (r.name == name) return &r;
    return nullptr;
}

const StaticFieldInfo* TypeInfo::findStatic(std::string_view name) const {
    for (const auto& s : statics_)
        if (s.name == name) return &s;
    return nullptr;
}

void TypeInfo::runResets() const {
    for (const auto& s : statics_) s.reset();
    // Hooks run after the class's own fields are restored, so they see program-start values there.
    for (const auto& fn : resets_) fn();
}

TypeInfo& TypeRegistry::newType(std::string name) {
    assert(!find(name) && "two classes registered under one name");
    auto info = std::make_unique<TypeInfo>();
    info->name_ = std::move(name);
    // Taken before the push, so the first class gets 0 and the index matches its place in the
    // list.
    info->index_ = types().size();
    types().push_back(std::move(info));
    return *types().back();
}

const TypeInfo* TypeRegistry::find(std::string_view name) {
    for (const auto& t : types())
        if (t->name() == name) return t.get();
    return nullptr;
}

const std::vector<std::unique_ptr<TypeInfo>>& TypeRegistry::all() {
    return types();
}

void TypeRegistry::resetStatics() {
    for (const auto& t : types()) t->runResets();
}

// Splits at the first dot: "Foo.bar" looks up class "Foo", then its field "bar". A name without a
// dot finds nothing.
const StaticFieldInfo* TypeRegistry::findStatic(std::string_view qualified) {
    const auto dot = qualified.find('.');
    if (dot == std::string_view::npos) return nullptr;
    const TypeInfo* type = find(qualified.substr(0, dot));
    return type ? type->findStatic(qualified.substr(dot + 1)) : nullptr;
}

}  // namespace sky
