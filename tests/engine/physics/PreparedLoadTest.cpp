// A scene whose world is built, and its ray queries run once, when its load ends plays exactly as
// one whose world is first built at its first step: the same poses, velocities and contact events
// frame after frame, whatever the scene's start() hooks change between the two moments.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Runs a case's change to the scene from its start() hook, after the load and before any step.
class StartChange : public Behaviour {
  public:
    std::function<void()> change;
    void start() override {
        if (change) change();
    }
};

struct PrepareCase {
    const char* name;
    std::function<void()> atStart;
};

GameObject* named(const char* name) {
    return GameObject::find(name);
}

const PrepareCase kCases[] = {
    {"nothing changes", [] {}},
    {"a static platform is moved under the falling crate",
     [] {
         named("Platform")->transform().setPosition({0, 2, 0});
     }},
    {"the flown body is placed inside the gate",
     [] {
         named("Flyer")->transform().setPosition({20, 3, 0});
     }},
    {"the kinematic pusher is turned and moved",
     [] {
         Transform& t = named("Pusher")->transform();
         t.setPosition({-2, 0.5f, 0});
         t.setRotation(quatFromEuler({0, 30, 0}));
     }},
    {"a collider is disabled and another grows",
     [] {
         named("Wall")->getComponent<BoxCollider>()->setEnabled(false);
         named("Platform")->getComponent<BoxCollider>()->size = {6, 0.5f, 6};
     }},
    {"a trigger is switched off and a new box is made",
     [] {
         named("Gate")->setActive(false);
         GameObject* extra = GameObject::create("Extra");
         extra->transform().setPosition({0, 6, 0});
         extra->addComponent<BoxCollider>()->size = {1, 1, 1};
     }},
};

class PreparedLoadTest : public PhysicsTest, public ::testing::WithParamInterface<PrepareCase> {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        if (!TypeRegistry::has<StartChange>()) TypeRegistry::add<StartChange>("StartChange");
    }

    // The scene as a load leaves it: awake, nothing started.
    void build() {
        ground();
        boxObject("Platform", {0, 1, 3}, {3, 0.5f, 3});
        boxObject("Wall", {4, 1, 0}, {0.5f, 2, 4});
        boxObject("Gate", {20, 3, 0}, {4, 4, 1}, true);
        GameObject* crate = boxObject("Crate", {0, 5, 0}, {1, 1, 1});
        body(crate);
        probe(crate);
        GameObject* flyer = boxObject("Flyer", {10, 3, 0}, {1, 1, 2});
        body(flyer, false);
        probe(flyer);
        GameObject* pusher = boxObject("Pusher", {-3, 0.5f, 0}, {1, 1, 1});
        body(pusher)->setKinematic(true);
        probe(pusher);
        GameObject* rig = GameObject::create("Rig");
        rig->addComponent<StartChange>()->change = GetParam().atStart;
    }

    // Every frame: where each body is and how fast it goes; at the end, what each probe heard.
    std::string play() {
        std::ostringstream trace;
        trace.precision(9);
        for (int frame = 0; frame < 90; ++frame) {
            if (GameObject* flyer = named("Flyer")) flyer->transform().translate({0.15f, 0, 0});
            if (GameObject* pusher = named("Pusher")) pusher->transform().translate({0.05f, 0, 0});
            steps(1);
            for (const char* name : {"Crate", "Flyer", "Pusher"}) {
                const GameObject* go = named(name);
                const Vec3 p = go->transform().position();
                const Quat q = go->transform().rotation();
                const Vec3 v = go->getComponent<Rigidbody>()->velocity();
                trace << frame << ' ' << name << ' ' << p.x << ' ' << p.y << ' ' << p.z << ' ' << q.w << ' '
                      << q.x << ' ' << q.y << ' ' << q.z << ' ' << v.x << ' ' << v.y << ' ' << v.z << '\n';
            }
        }
        // Events of one step come in the order of object ids, which differ from run to run.
        for (const char* name : {"Crate", "Flyer", "Pusher"}) {
            std::vector<std::string> heard;
            for (const HeardEvent& e : named(name)->getComponent<ContactProbe>()->heard)
                heard.push_back(std::to_string(e.step) + ':' + e.kind + ':' + e.other);
            std::sort(heard.begin(), heard.end());
            trace << name << ':';
            for (const std::string& e : heard) trace << ' ' << e;
            trace << '\n';
        }
        return trace.str();
    }

    std::string run(bool prepared) {
        Runtime::startApplication();
        registerPhysicsTypes();
        build();
        if (prepared) Runtime::sceneLoaded();
        return play();
    }
};

TEST_P(PreparedLoadTest, PlaysAsIfBuiltAtTheFirstStep) {
    const std::string unprepared = run(false);
    const std::string prepared = run(true);
    EXPECT_EQ(prepared, unprepared);
    EXPECT_NE(unprepared.find(":collision:"), std::string::npos) << "the case has contacts to compare";
}

INSTANTIATE_TEST_SUITE_P(StartChanges, PreparedLoadTest, ::testing::ValuesIn(kCases), CaseName{});

}  // namespace
}  // namespace sky::test
