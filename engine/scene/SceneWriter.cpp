/*
 * Turns the live objects of one scene into JSON. Control runs from the roots picked in writeScene
 * down through writeObject, which calls itself for children and hands the rest to writeTransform
 * and writeComponent. Tag, layer, active state and empty lists are written only when they differ
 * from the default, and anything already marked for destruction is skipped.
 */
#include "engine/scene/SceneWriter.h"

#include <charconv>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace sky {
namespace {

// The shortest text that reads back as the same float, as a double: 0.1f is written 0.1, not
// 0.10000000149011612, and still loads as 0.1f.
double shortest(float v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

Vec3 roundedEuler(const Vec3& e) {
    Vec3 r;
    for (int i = 0; i < 3; ++i) {
        double d = std::round(double(e[i]) * 1000.0) / 1000.0;
        if (d >= 360.0) d -= 360.0;
        r[i] = float(d == 0 ? 0.0 : d);
    }
    return r;
}

// Thousandths of a degree, settled so that loading the numbers and reading the angles back gives
// the same numbers again (a rotation has many Euler triples; the file keeps a stable one).
Vec3 stableEuler(const Transform& t) {
    Vec3 e = roundedEuler(t.localEulerAngles());
    for (int i = 0; i < 4; ++i) {
        // Stops once a round trip changes nothing; after four passes the latest triple is kept
        // even if it still moves.
        const Vec3 again = roundedEuler(eulerFromQuat(quatFromEuler(e)));
        if (again == e) break;
        e = again;
    }
    return e;
}

Json vec3(const Vec3& v) {
    return Json::array({shortest(v.x), shortest(v.y), shortest(v.z)});
}

Json writeTransform(const Transform& t) {
    return Json{{"position", vec3(t.localPosition())},
                {"euler", vec3(stableEuler(t))},
                {"scale", vec3(t.localScale())}};
}

Json writeComponent(const Component& c) {
    const TypeInfo& type = *c.type();
    Json j{{"type", type.name()}};
    // A type that registers its own "enabled" field gets it from the loop below instead.
    if (type.isBehaviour() && !type.findField("enabled"))
        j["enabled"] = static_cast<const Behaviour&>(c).enabled();
    Json clashing = Json::object();
    for (const FieldInfo& f : type.fields()) {
        // At the top level these names would overwrite the class name or collide with the nested
        // object, so they go inside "fields".
        if (f.name == "type" || f.name == "fields")
            clashing[f.name] = f.encode(c);
        else
            j[f.name] = f.encode(c);
    }
    if (!clashing.empty()) j["fields"] = std::move(clashing);
    return j;
}

Json writeObject(const GameObject& go) {
    Json j{{"name", go.name()}};
    if (go.tag() != "Untagged") j["tag"] = go.tag();
    if (go.layer() != 0) j["layer"] = go.layer();
    if (!go.activeSelf()) j["active"] = false;
    j["transform"] = writeTransform(go.transform());
    Json components = Json::array();
    // writeComponent dereferences type(), so components without one must be left out here.
    for (const auto& c : go.components())
        if (c->type() && !c->destroyRequested()) components.push_back(writeComponent(*c));
    if (!components.empty()) j["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : go.transform().children())
        if (!child->gameObject().destroyRequested()) children.push_back(writeObject(child->gameObject()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

}  // namespace

Json writeScene(int sceneHandle, const std::string& name) {
    Json objects = Json::array();
    // Only roots are taken, since writeObject reaches the children; otherwise they would appear
    // twice.
    for (const auto& o : Runtime::objects())
        if (o->scene() == sceneHandle && !o->transform().parent() && !o->destroyRequested())
            objects.push_back(writeObject(*o));
    return Json{{"name", name}, {"objects", std::move(objects)}};
}

}  // namespace sky
