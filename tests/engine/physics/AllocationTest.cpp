// Steady physics frames allocate nothing. Bullet's own allocations are counted apart: its compound
// collision algorithm takes two small arrays from the heap each time a compound body meets a new
// collider, and nothing while the pairs stay the same.
#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CountingAllocator.h"

namespace {
std::atomic<long> bulletAllocations{0};

void* countedBulletAlloc(std::size_t size) {
    ++bulletAllocations;
    return std::malloc(size);
}
void bulletFree(void* p) {
    std::free(p);
}
}  // namespace

namespace sky::test {
namespace {

// Counts events without storing them.
class EventCounter : public Behaviour {
  public:
    long events = 0;
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerStay(Collider&) override { ++events; }
    void onTriggerExit(Collider&) override { ++events; }
    void onCollisionEnter(Collision&) override { ++events; }
};

using AllocationTest = PhysicsTest;

TEST_F(AllocationTest, SteadyStepsAllocateNothing) {
    btAlignedAllocSetCustom(countedBulletAlloc, bulletFree);
    if (!TypeRegistry::has<EventCounter>()) TypeRegistry::add<EventCounter>("EventCounter");
    ground();
    constexpr int kGates = 10;
    for (int i = 0; i < kGates; ++i) boxObject("Gate", {float(i) * 4, 1, 0}, {1, 3, 3}, true);
    GameObject* crate = boxObject("Crate", {-5, 3, 0}, {1, 1, 1});
    body(crate);
    GameObject* plane = boxObject("Plane", {-3, 1, 0}, {0.5f, 0.5f, 1}, true);
    body(plane, false);
    GameObject* wing = object("Wing", {-3, 1, 1}, plane);
    wing->addComponent<CapsuleCollider>()->radius = 0.2f;
    auto* counter = plane->addComponent<EventCounter>();
    auto frame = [&](float x) {
        plane->transform().setPosition({x, 1, 0});
        Runtime::frame(0.02f);
        (void)Physics::raycast(plane->transform().position(), {0, -1, 0});
    };
    // Over the whole course once first, so that every buffer has grown to what the flight needs.
    for (int i = 0; i < 150; ++i) frame(-3 + 0.3f * float(i));

    for (int i = 0; i < 3; ++i) frame(8.0f);  // back to hover in a gate: new pairs, settled in
    long ours = long(sky::test::allocationCount()), bullets = bulletAllocations.load();
    for (int i = 0; i < 100; ++i) frame(8.0f + 0.01f * float(i % 2));  // the crate at rest meanwhile
    const long hoverOurs = long(sky::test::allocationCount()) - ours,
               hoverBullets = bulletAllocations.load() - bullets;
    EXPECT_EQ(hoverOurs, 0);
    EXPECT_EQ(hoverBullets, 0);

    ours = long(sky::test::allocationCount());
    bullets = bulletAllocations.load();

    for (int i = 0; i < 150; ++i) frame(-3 + 0.3f * float(i));
    const long flightOurs = long(sky::test::allocationCount()) - ours,
               flightBullets = bulletAllocations.load() - bullets;
    btAlignedAllocSetCustom(nullptr, nullptr);
    EXPECT_EQ(flightOurs, 0);
    EXPECT_LE(flightBullets, 2 * (kGates + 1)) << "two per gate met, and the ground";
    EXPECT_GT(counter->events, 100);
}

}  // namespace
}  // namespace sky::test
