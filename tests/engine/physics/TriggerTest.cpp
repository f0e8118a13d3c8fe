// Trigger volumes: enter, stay and exit as a body moves through them, fast or slow, and when one side
// leaves the world while inside.
#include <cmath>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <tuple>

#include "tests/engine/physics/PhysicsFixture.h"

namespace sky::test {
namespace {

using TriggerTest = PhysicsTest;

// A body flown by its transform along x through a gate; the steps inside follow from the geometry.
TEST_F(TriggerTest, FlyingThroughAGateGivesEnterThenStayOnEveryStepInsideThenExit) {
    GameObject* gate = boxObject("Gate", {10, 0, 0}, {1, 4, 4}, true);
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {1, 1, 1});
    body(plane, false);
    ContactProbe* heardByGate = probe(gate);
    ContactProbe* heardByPlane = probe(plane);

    std::vector<std::int64_t> inside;
    for (int k = 0; k < 60; ++k) {
        const float x = 0.1f + 0.25f * float(k);
        plane->transform().setPosition({x, 0, 0});
        steps(1);
        if (std::abs(x - 10) < 1) inside.push_back(Time::frameCount());
    }
    ASSERT_EQ(inside.size(), 8u);
    for (ContactProbe* p : {heardByGate, heardByPlane}) {
        EXPECT_EQ(p->steps("enter"), std::vector<std::int64_t>{inside.front()});
        EXPECT_EQ(p->steps("stay"), std::vector<std::int64_t>(inside.begin() + 1, inside.end()));
        EXPECT_EQ(p->steps("exit"), std::vector<std::int64_t>{inside.back() + 1});
    }
    EXPECT_EQ(heardByGate->summary(), "enter:Plane stay:Plane exit:Plane");
    EXPECT_EQ(heardByPlane->summary(), "enter:Gate stay:Gate exit:Gate");
    EXPECT_EQ(plane->transform().position(), Vec3(0.1f + 0.25f * 59, 0, 0)) << "a trigger does not push";
}

// Events go to both objects, and to the object of the body a child collider moves with; never to
// disabled behaviours or inactive objects.
TEST_F(TriggerTest, EventsReachBothObjectsAndTheBodysObjectOnlyWhereBehavioursAreLive) {
    GameObject* gate = boxObject("Gate", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* plane = object("Plane", {0, 10, 0});
    body(plane, false);
    GameObject* wing = object("Wing", {0, 10, 0}, plane);
    box(wing, {1, 1, 1});
    GameObject* tail = object("Tail", {0, 10, -1}, plane);
    ContactProbe* byGate = probe(gate);
    ContactProbe* byPlane = probe(plane);
    ContactProbe* byWing = probe(wing);
    ContactProbe* switchedOff = probe(wing);
    switchedOff->setEnabled(false);
    ContactProbe* onInactive = probe(tail);
    tail->setActive(false);

    steps(1);
    plane->transform().setPosition({0, 0, 0});
    steps(2);
    EXPECT_EQ(byGate->summary(), "enter:Wing stay:Wing");
    EXPECT_EQ(byPlane->summary(), "enter:Gate stay:Gate");
    EXPECT_EQ(byWing->summary(), "enter:Gate stay:Gate");
    EXPECT_TRUE(switchedOff->heard.empty());
    EXPECT_TRUE(onInactive->heard.empty());
}

class Thrower : public Behaviour {
  public:
    void onTriggerEnter(Collider&) override { throw std::runtime_error("broken handler"); }
};

// One faulty handler costs an error line, not the step or the other handlers.
TEST_F(TriggerTest, AHandlerThatThrowsIsReportedAndTheOthersStillHear) {
    if (!TypeRegistry::has<Thrower>()) TypeRegistry::add<Thrower>("Thrower");
    GameObject* gate = boxObject("Gate", {0, 0, 0}, {4, 4, 4}, true);
    gate->addComponent<Thrower>();
    ContactProbe* after = probe(gate);
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {1, 1, 1});
    body(plane, false);
    ContactProbe* other = probe(plane);
    steps(2);
    EXPECT_TRUE(Log::containsError("PHYSICS: Gate (Thrower).onTriggerEnter threw: broken handler"));
    EXPECT_EQ(after->summary(), "enter:Plane stay:Plane");
    EXPECT_EQ(other->summary(), "enter:Gate stay:Gate");
}

struct FastCase {
    const char* name;
    float speed;         // units per second along x
    float thickness;     // of the thin object, along x
    float frameDt;       // real length of each frame
    bool movingTrigger;  // the trigger moves with the body and the thin object is solid scenery
};
void PrintTo(const FastCase& c, std::ostream* os) {
    *os << c.name;
}

// A case, and the phase of the body's start against the step (x offset).
class FastTriggerTest : public PhysicsTest,
                        public ::testing::WithParamInterface<std::tuple<FastCase, float>> {};

// Whatever the phase of the steps against the gate, a body that passes it enters and leaves once.
TEST_P(FastTriggerTest, APassIsNeverSkipped) {
    const auto& [c, phase] = GetParam();
    GameObject* gate = boxObject("Gate", {20, 0, 0}, {c.thickness, 6, 6}, !c.movingTrigger);
    GameObject* plane = boxObject("Plane", {phase, 0, 0}, {0.2f, 0.2f, 0.2f}, c.movingTrigger);
    body(plane, false);
    ContactProbe* byGate = probe(gate);
    ContactProbe* byPlane = probe(plane);
    for (int i = 0; i < 200 && plane->transform().position().x < 40; ++i) {
        Runtime::frame(c.frameDt);
        plane->transform().translate({c.speed * c.frameDt, 0, 0});  // as a flight controller does, in update
    }
    ASSERT_GE(plane->transform().position().x, 40.0f);
    EXPECT_EQ(byGate->summary(), "enter:Plane exit:Plane") << c.name << " phase " << phase;
    EXPECT_EQ(byPlane->summary(), "enter:Gate exit:Gate") << c.name << " phase " << phase;
}

INSTANTIATE_TEST_SUITE_P(
    Passes, FastTriggerTest,
    ::testing::Combine(
        ::testing::Values(FastCase{"50 u/s, 1-unit gate, 60 fps", 50, 1, 1 / 60.0f, false},
                          FastCase{"50 u/s, 1-unit gate, one step per frame", 50, 1, 0.02f, false},
                          FastCase{"50 u/s, 0.1-unit gate", 50, 0.1f, 1 / 60.0f, false},
                          FastCase{"250 u/s, 1-unit gate", 250, 1, 0.02f, false},
                          FastCase{"trigger on the body through a thin wall", 67.5f, 0.05f, 1 / 60.0f, true}),
        ::testing::Values(0.0f, 0.31f, 0.77f)),
    [](const ::testing::TestParamInfo<std::tuple<FastCase, float>>& info) {
        std::string name;
        for (const char* p = std::get<0>(info.param).name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name + "_phase" + std::to_string(int(std::get<1>(info.param) * 100));
    });

TEST_F(TriggerTest, AFallingBodyCannotDropThroughAThinTriggerFloor) {
    GameObject* floor = boxObject("Floor", {0, 0, 0}, {10, 0.05f, 10}, true);
    GameObject* stone = boxObject("Stone", {0, 30, 0}, {0.2f, 0.2f, 0.2f});
    Rigidbody* rb = body(stone);
    rb->setVelocity({0, -80, 0});
    ContactProbe* byFloor = probe(floor);
    steps(40);
    ASSERT_LT(stone->transform().position().y, -20.0f);
    EXPECT_EQ(byFloor->summary(), "enter:Stone exit:Stone");
}

// From one zone straight into the one beside it within a step: the exit comes first, so a reaction
// to "left the zone" cannot undo the reaction to "entered the next one".
TEST_F(TriggerTest, ExitComesBeforeEnterInTheSameStep) {
    boxObject("ZoneA", {0, 0, 0}, {2, 2, 2}, true);
    boxObject("ZoneB", {2.2f, 0, 0}, {2, 2, 2}, true);
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    body(plane, false);
    ContactProbe* heard = probe(plane);
    steps(2);
    plane->transform().setPosition({2.2f, 0, 0});
    steps(1);
    ASSERT_GE(heard->heard.size(), 4u);
    const auto& last = heard->heard;
    EXPECT_EQ(last[last.size() - 2].kind + ":" + last[last.size() - 2].other, "exit:ZoneA");
    EXPECT_EQ(last.back().kind + ":" + last.back().other, "enter:ZoneB");
    EXPECT_EQ(last.back().step, last[last.size() - 2].step);
}

TEST_F(TriggerTest, APairWithoutARigidBodyReportsNothingAKinematicBodyDoes) {
    GameObject* zone = boxObject("Zone", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* rock = boxObject("Rock", {0, 0, 0}, {1, 1, 1});
    GameObject* sign = boxObject("Sign", {10, 0, 0}, {1, 1, 1}, true);
    ContactProbe* byZone = probe(zone);
    ContactProbe* byRock = probe(rock);
    steps(2);
    for (int i = 0; i < 12; ++i) {  // a static trigger carried through a static rock by its transform
        sign->transform().setPosition({10 - float(i), 0, 0});
        steps(1);
    }
    EXPECT_TRUE(byZone->heard.empty());
    EXPECT_TRUE(byRock->heard.empty());

    GameObject* cart = boxObject("Cart", {8, 0, 0}, {1, 1, 1});
    body(cart)->setKinematic(true);
    for (int i = 0; i < 12; ++i) {
        cart->transform().setPosition({8 - float(i), 0, 0});
        steps(1);
    }
    EXPECT_EQ(byZone->summary(), "enter:Cart stay:Cart exit:Cart");
}

// A crate asleep on the ground is still found by a trigger that a script carries onto it.
TEST_F(TriggerTest, AStaticTriggerMovedOntoARestingBodyReportsIt) {
    ground();
    GameObject* crate = boxObject("Crate", {0, 0.6f, 0}, {1, 1, 1});
    body(crate);
    GameObject* zone = boxObject("Zone", {10, 1, 0}, {2, 2, 2}, true);
    ContactProbe* byZone = probe(zone);
    steps(200);  // long enough to fall asleep
    const Vec3 rest = crate->transform().position();
    zone->transform().setPosition({0, 1, 0});
    steps(2);
    EXPECT_EQ(byZone->summary(), "enter:Crate stay:Crate");
    zone->transform().setPosition({-10, 1, 0});
    steps(1);
    EXPECT_EQ(byZone->summary(), "enter:Crate stay:Crate exit:Crate");
    EXPECT_LT(glm::length(crate->transform().position() - rest), 1e-3f);
}

struct LeaveCase {
    const char* name;
    std::function<void(GameObject* plane, GameObject* gate)> leave;
    const char* heardByGate;
    const char* heardByPlane;
};
void PrintTo(const LeaveCase& c, std::ostream* os) {
    *os << c.name;
}

class LeaveWhileInsideTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveWhileInsideTest, GivesOneExitAndNothingAfter) {
    const LeaveCase c = GetParam();
    GameObject* gate = boxObject("Gate", {0, 0, 0}, {4, 4, 4}, true);
    gate->setTag("box_Trig");
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {1, 1, 1});
    plane->setTag("Player");
    body(plane, false);
    ContactProbe* byGate = probe(gate);
    ContactProbe* byPlane = probe(plane);
    steps(3);
    ASSERT_EQ(byGate->summary(), "enter:Plane stay:Plane");

    byGate->heard.clear();
    byPlane->heard.clear();
    const Ref<ContactProbe> planeProbe(byPlane), gateProbe(byGate);
    c.leave(plane, gate);  // destruction waits for the end of the frame: one more step inside first
    steps(5);
    if (gateProbe) {
        EXPECT_EQ(byGate->summary(), c.heardByGate) << c.name;
        if (!byGate->heard.empty()) {
            EXPECT_EQ(byGate->heard[0].otherTag, "Player") << c.name;
        }
    }
    if (planeProbe) {
        EXPECT_EQ(byPlane->summary(), c.heardByPlane) << c.name;
        if (!byPlane->heard.empty()) {
            EXPECT_EQ(byPlane->heard[0].otherTag, "box_Trig") << c.name;
        }
    }
    EXPECT_EQ(Log::errorCount(), 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveWhileInsideTest,
    ::testing::Values(
        LeaveCase{"collider disabled",
                  [](GameObject* p, GameObject*) { p->getComponent<BoxCollider>()->setEnabled(false); },
                  "exit:Plane", "exit:Gate"},
        LeaveCase{"object deactivated", [](GameObject* p, GameObject*) { p->setActive(false); }, "exit:Plane",
                  ""},
        LeaveCase{"collider destroyed",
                  [](GameObject* p, GameObject*) { Runtime::destroy(p->getComponent<BoxCollider>()); },
                  "stay:Plane exit:Plane", "stay:Gate exit:Gate"},
        LeaveCase{"object destroyed", [](GameObject* p, GameObject*) { Runtime::destroy(p); },
                  "stay:Plane exit:Plane", ""},
        LeaveCase{"rigid body destroyed, leaving a static collider",
                  [](GameObject* p, GameObject*) { Runtime::destroy(p->getComponent<Rigidbody>()); },
                  "stay:Plane exit:Plane", "stay:Gate exit:Gate"},
        LeaveCase{"trigger disabled",
                  [](GameObject*, GameObject* g) { g->getComponent<BoxCollider>()->setEnabled(false); },
                  "exit:Plane", "exit:Gate"},
        LeaveCase{"trigger object destroyed", [](GameObject*, GameObject* g) { Runtime::destroy(g); }, "",
                  "stay:Gate exit:Gate"}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return "way" + std::to_string(info.index); });

// A stand-in handed out for a destroyed collider is gone again by the end of that frame.
TEST_F(TriggerTest, TheStandInForADestroyedColliderDoesNotLinger) {
    GameObject* gate = boxObject("Gate", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* plane = boxObject("Plane", {0, 0, 0}, {1, 1, 1});
    body(plane, false);
    probe(gate);
    steps(2);
    const std::size_t before = Runtime::objects().size();
    Runtime::destroy(plane);
    steps(2);
    EXPECT_EQ(Runtime::objects().size(), before - 1);
    EXPECT_EQ(GameObject::find("Plane"), nullptr);
}

}  // namespace
}  // namespace sky::test
