/*
 * Converts field values to and from JSON and settles references between objects. A decoder reports
 * failure through its returned text, and an empty text means success. References take two steps:
 * the decoder in the header queues a path with a callback, and that callback uses resolveReference
 * to pick the object or component once the target is known. encodeReference writes the matching
 * path form back.
 */
#include "engine/core/FieldCodec.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include "engine/core/GameObject.h"

namespace sky {
namespace {

// The value is stored before the finite check, so callers must look at the error before using it.
std::string readNumber(const Json& j, double& out) {
    if (!j.is_number()) return "expected a number";
    out = j.get<double>();
    if (!std::isfinite(out)) return "not a finite number";
    return {};
}

template <int N, class V>
std::string readVector(const Json& j, V& out) {
    if (!j.is_array() || j.size() != N) return "expected a list of " + std::to_string(N) + " numbers";
    for (int i = 0; i < N; ++i) {
        double d;
        if (auto err = readNumber(j[i], d); !err.empty()) return "item " + std::to_string(i) + ": " + err;
        // Items are stored as they are read, so an error at item 2 leaves items 0 and 1 already
        // changed.
        out[i] = float(d);
    }
    return {};
}

std::string readableTypeName(const char* mangled) {
    int status = 0;
    // The demangler returns malloc'd memory, hence std::free as the deleter. When it fails, the
    // raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    std::string s = status == 0 && name ? name.get() : mangled;
    // Messages show the bare class name: "sky::Collider" becomes "Collider" once its 5-character
    // prefix is cut.
    if (s.rfind("sky::", 0) == 0) s = s.substr(5);
    return s;
}

}  // namespace

std::string objectPathOf(const GameObject& object) {
    return object.path();
}

std::string decodeValue(const Json& j, bool& out, DecodeContext&) {
    if (!j.is_boolean()) return "expected true or false";
    out = j.get<bool>();
    return {};
}

std::string decodeValue(const Json& j, int& out, DecodeContext&) {
    // The JSON number's stored kind decides, so 5.0 is refused as an integer even though it is
    // whole.
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        // The range is checked in 64 bits before narrowing: 3000000000 is above 2147483647 and is
        // refused rather than wrapped.
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return "integer out of the 32-bit range";
        out = int(v);
        return {};
    }
    if (j.is_number_unsigned()) return "integer out of the 32-bit range";
    return "expected an integer";
}

std::string decodeValue(const Json& j, float& out, DecodeContext&) {
    double d;
    if (auto err = readNumber(j, d); !err.empty()) return err;
    // A double can be finite and still too big for a float: 1e39 passes readNumber but exceeds the
    // float limit of about 3.4e38.
    if (std::abs(d) > std::numeric_limits<float>::max()) return "not a finite number";
    out = float(d);
    return {};
}

std::string decodeValue(const Json& j, double& out, DecodeContext&) {
    return readNumber(j, out);
}

std::string decodeValue(const Json& j, std::string& out, DecodeContext&) {
    if (!j.is_string()) return "expected a text";
    out = j.get<std::string>();
    return {};
}

std::string decodeValue(const Json& j, Vec2& out, DecodeContext&) {
    return readVector<2>(j, out);
}
std::string decodeValue(const Json& j, Vec3& out, DecodeContext&) {
    return readVector<3>(j, out);
}
std::string decodeValue(const Json& j, Vec4& out, DecodeContext&) {
    return readVector<4>(j, out);
}

std::string decodeValue(const Json& j, Color& out, DecodeContext&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        return "expected a colour [r, g, b] or [r, g, b, a]";
    // Alpha starts at 1, so [0.5, 0, 0] becomes an opaque colour. Collecting the items here first
    // leaves out untouched when one of them is bad.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        double d;
        if (auto err = readNumber(j[i], d); !err.empty()) return "item " + std::to_string(i) + ": " + err;
        c[i] = float(d);
    }
    out = {c[0], c[1], c[2], c[3]};
    return {};
}

Json encodeValue(bool v) {
    return v;
}
Json encodeValue(int v) {
    return v;
}
Json encodeValue(float v) {
    return v;
}
Json encodeValue(double v) {
    return v;
}
Json encodeValue(const std::string& v) {
    return v;
}
Json encodeValue(const Vec2& v) {
    return Json::array({v.x, v.y});
}
Json encodeValue(const Vec3& v) {
    return Json::array({v.x, v.y, v.z});
}
Json encodeValue(const Vec4& v) {
    return Json::array({v.x, v.y, v.z, v.w});
}
// All four parts are written, even for a colour that was read from three.
Json encodeValue(const Color& v) {
    return Json::array({v.r, v.g, v.b, v.a});
}

std::string resolveReference(GameObject* target, const std::string& componentType, Object*& out,
                             const std::function<bool(Object*)>& accepts, const char* wantedName,
                             bool wantsGameObject, bool wantsTransform) {
    // Cleared first, so each error return leaves the caller with null.
    out = nullptr;
    if (!target) return "reference to nothing";
    const std::string wanted = readableTypeName(wantedName);
    if (wantsGameObject) {
        if (!componentType.empty()) return "wants an object, not a component " + componentType;
        out = target;
        return {};
    }
    // The transform is kept apart from the component list and has no registered type, so the loop
    // below could not find it. A field of another type may still name "Transform" if accepts
    // agrees.
    if (wantsTransform || componentType == "Transform") {
        if (!wantsTransform && !accepts(&target->transform())) return "a Transform is not a " + wanted;
        out = &target->transform();
        return {};
    }
    for (const auto& c : target->components()) {
        // Without a component name the loop goes on to the first component that accepts takes.
        // With one, the first component of that class settles the matter, as a match or as an
        // error.
        if (!componentType.empty() && (!c->type() || c->type()->name() != componentType)) continue;
        if (accepts(c.get())) {
            out = c.get();
            return {};
        }
        if (!componentType.empty()) return "component " + componentType + " is not a " + wanted;
    }
    if (!componentType.empty()) return "object " + target->path() + " has no component " + componentType;
    return "object " + target->path() + " has no " + wanted + " component";
}

Json encodeReference(const Object* object) {
    // Null is written as JSON null, which the reference decoder reads back as an empty reference.
    if (!object) return nullptr;
    // Objects and transforms need just the path; the type of the field being read tells which of
    // the two is meant.
    if (auto* go = dynamic_cast<const GameObject*>(object)) return Json{{"ref", go->path()}};
    if (auto* t = dynamic_cast<const Transform*>(object)) return Json{{"ref", t->gameObject().path()}};
    auto* c = dynamic_cast<const Component*>(object);
    Json j{{"ref", c->gameObject().path()}};
    if (c->type()) j["component"] = c->type()->name();
    return j;
}

}  // namespace sky
