/*
 * Starts a fresh run before each test and again after it, and builds the objects, colliders and
 * bodies that the tests place in that run. SetUp must come before any object is made, since it
 * registers the component types. Time then advances through steps or a test's own frame calls,
 * while probes append what they hear in order for the query methods to read back.
 */
#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {

int ContactProbe::count(std::string_view kind) const {
    int n = 0;
    for (const HeardEvent& e : heard) n += e.kind == kind;
    return n;
}

std::string ContactProbe::summary() const {
    std::string out;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        // Compares with the previous event heard, so events of two objects that alternate are each
        // written out.
        if (i > 0 && heard[i].kind == heard[i - 1].kind && heard[i].other == heard[i - 1].other) continue;
        out += (out.empty() ? "" : " ") + heard[i].kind + ":" + heard[i].other;
    }
    return out;
}

std::vector<std::int64_t> ContactProbe::steps(std::string_view kind) const {
    std::vector<std::int64_t> out;
    for (const HeardEvent& e : heard)
        if (e.kind == kind) out.push_back(e.step);
    return out;
}

void PhysicsTest::SetUp() {
    Log::setPrinting(false);
    Runtime::startApplication();
    registerPhysicsTypes();
    // SetUp runs many times in one process, so the type is added just once.
    if (!TypeRegistry::has<ContactProbe>()) TypeRegistry::add<ContactProbe>("ContactProbe");
    // Cleared last, so tests that count errors start from zero.
    Log::clear();
}

void PhysicsTest::TearDown() {
    Runtime::startApplication();
    Log::setPrinting(true);
}

void PhysicsTest::steps(int count) {
    for (int i = 0; i < count; ++i) Runtime::frame(Time::fixedDeltaTime());
}

GameObject* PhysicsTest::object(const std::string& name, const Vec3& position, GameObject* parent) {
    GameObject* go = GameObject::create(name);
    if (parent) go->transform().setParent(&parent->transform(), false);
    // Set after the parent, as a world position: a child given y = 10 under a parent at y = 10
    // ends at 10, not 20.
    go->transform().setPosition(position);
    return go;
}

BoxCollider* PhysicsTest::box(GameObject* go, const Vec3& size, bool trigger) {
    auto* c = go->addComponent<BoxCollider>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
}

GameObject* PhysicsTest::boxObject(const std::string& name, const Vec3& position, const Vec3& size,
                                   bool trigger) {
    GameObject* go = object(name, position);
    box(go, size, trigger);
    return go;
}

Rigidbody* PhysicsTest::body(GameObject* go, bool gravity) {
    auto* rb = go->addComponent<Rigidbody>();
    rb->useGravity = gravity;
    return rb;
}

GameObject* PhysicsTest::ground(float halfWidth) {
    return boxObject("Ground", {0, -0.5f, 0}, {2 * halfWidth, 1, 2 * halfWidth});
}

}  // namespace sky::test
