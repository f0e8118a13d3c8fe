// One physics step of a level: 200 static colliders, 30 trigger volumes and the aircraft, a compound
// body flown by its transform at 50 units per second through them. Budget: 100 µs per step.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace {

using namespace sky;

// Stay calls count as well, so an overlap that lasts adds more than its enter and exit.
class EventCount : public Behaviour {
  public:
    long events = 0;
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerStay(Collider&) override { ++events; }
    void onTriggerExit(Collider&) override { ++events; }
    void onCollisionEnter(Collision&) override { ++events; }
};

// Scenery on a 200 × 200 field: a terrain, then boxes, balls and capsules in rows.
void buildScenery() {
    auto* terrain = GameObject::create("Terrain")->addComponent<TerrainCollider>();
    terrain->size = {400, 20, 400};
    terrain->resolution = 64;
    // 64 cells a side need 65 samples a side, stored row by row: i = 3, j = 2 lands at 2 * 65 + 3
    // = 133. The sine product stays within ±1, so heights stay between 0 and 0.1.
    terrain->heights.resize(65 * 65);
    for (int j = 0; j <= 64; ++j)
        for (int i = 0; i <= 64; ++i)
            terrain->heights[std::size_t(j * 65 + i)] =
                0.05f + 0.05f * std::sin(float(i) * 0.3f) * std::cos(float(j) * 0.2f);
    // These 199 shapes and the terrain make up the 200 static colliders.
    for (int n = 0; n < 199; ++n) {
        GameObject* go = GameObject::create("Scenery");
        go->setTag("Environment");
        // n = 45 gives column 5, row 2 and height step 0, hence (-50, 6, -60). n / 20 must stay an
        // integer division, or the rows would slant.
        go->transform().setPosition(
            {-100 + float(n % 20) * 10, 6 + float(n % 3) * 3, -100 + float(n / 20) * 20});
        go->transform().setEulerAngles({0, float(n * 37 % 360), 0});
        if (n % 3 == 0)
            go->addComponent<BoxCollider>()->size = {3, 4, 3};
        else if (n % 3 == 1)
            go->addComponent<SphereCollider>()->radius = 1.5f;
        else
            go->addComponent<CapsuleCollider>()->height = 5;
    }
    for (int n = 0; n < 30; ++n) {
        GameObject* go = GameObject::create("Ring");
        go->setTag(n % 10 == 0 ? "box_Trig" : "Ring");
        // Centres run from z = -4 to 4 at the flight height. A box 6 deep centred at z = -4 ends
        // at -1, which the wings still reach: yawed by 90 degrees, they span about -2 to 2.
        go->transform().setPosition({-90 + float(n) * 6, 14, float(n % 5) * 2 - 4});
        auto* c = go->addComponent<BoxCollider>();
        c->size = {1, 6, 6};
        c->isTrigger = true;
    }
}

// The aircraft: a trigger box on the body's object, two solid parts on children.
GameObject* buildAircraft() {
    GameObject* plane = GameObject::create("Aircraft1");
    plane->setTag("Player");
    plane->transform().setPosition({-100, 14, 0});
    auto* rb = plane->addComponent<Rigidbody>();
    // The timed loop sets the pose, so gravity must not add a fall of its own.
    rb->useGravity = false;
    auto* hull = plane->addComponent<BoxCollider>();
    hull->size = {1.2f, 0.6f, 2.4f};
    hull->isTrigger = true;
    GameObject* wings = GameObject::create("Wings");
    wings->transform().setParent(&plane->transform(), false);
    wings->addComponent<BoxCollider>()->size = {4, 0.2f, 0.8f};
    GameObject* cabin = GameObject::create("Cabin");
    cabin->transform().setParent(&plane->transform(), false);
    cabin->transform().setLocalPosition({0, 0.3f, 0.4f});
    cabin->addComponent<CapsuleCollider>()->radius = 0.3f;
    plane->addComponent<EventCount>();
    return plane;
}

void BM_PhysicsStep(benchmark::State& state) {
    Log::setPrinting(false);
    Runtime::startApplication();
    registerPhysicsTypes();
    // The library may call this function several times while it settles the iteration count, hence
    // the check before adding.
    if (!TypeRegistry::has<EventCount>()) TypeRegistry::add<EventCount>("EventCount");
    buildScenery();
    GameObject* plane = buildAircraft();
    Physics& physics = Physics::instance();
    // Keeps the first step after building out of the timing; events it raises still enter the
    // total.
    physics.physicsStep(Time::fixedDeltaTime());
    float x = -100;
    for (auto _ : state) {
        // 50 units per second: one unit per step, back and forth across the field.
        x = x >= 100 ? -100 : x + 1;
        plane->transform().setPosition({x, 14, 0});
        // The roll sways within ±5 degrees: at x = 10 it is 5 * sin(1), about 4.2.
        plane->transform().setEulerAngles({0, 90, 5 * std::sin(x * 0.1f)});
        physics.physicsStep(Time::fixedDeltaTime());
    }
    state.counters["events/step"] = benchmark::Counter(double(plane->getComponent<EventCount>()->events),
                                                       benchmark::Counter::kAvgIterations);
    state.SetLabel("budget 100 us per step");
    Runtime::startApplication();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
