#pragma once
// A fresh run and an empty world for every test, objects built in code, and a probe behaviour that
// records every contact event it hears.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace sky::test {

struct HeardEvent {
    std::string kind;   // "enter", "stay", "exit", "collision"
    std::string other;  // name of the other side's object
    std::string otherTag;
    std::int64_t step;  // frame number; every test frame of 0.02 s runs exactly one step
    Collision collision;
};

class ContactProbe : public Behaviour {
  public:
    std::vector<HeardEvent> heard;

    void onTriggerEnter(Collider& other) override { note("enter", other); }
    void onTriggerStay(Collider& other) override { note("stay", other); }
    void onTriggerExit(Collider& other) override { note("exit", other); }
    void onCollisionEnter(Collision& c) override {
        heard.push_back({"collision", c.gameObject ? c.gameObject->name() : "?",
                         c.gameObject ? c.gameObject->tag() : "?", Time::frameCount(), c});
    }

    int count(std::string_view kind) const;
    /// "enter:Gate stay:Gate exit:Gate", each kind once per run of equal events.
    std::string summary() const;
    /// Frames at which events of that kind came.
    std::vector<std::int64_t> steps(std::string_view kind) const;

  private:
    void note(const char* kind, Collider& other) {
        heard.push_back({kind, other.gameObject().name(), other.gameObject().tag(), Time::frameCount(), {}});
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `count` frames of exactly one physics step each.
    static void steps(int count);

    static GameObject* object(const std::string& name, const Vec3& position, GameObject* parent = nullptr);
    static BoxCollider* box(GameObject* go, const Vec3& size, bool trigger = false);
    /// A root object with a box collider.
    static GameObject* boxObject(const std::string& name, const Vec3& position, const Vec3& size,
                                 bool trigger = false);
    static Rigidbody* body(GameObject* go, bool gravity = true);
    static ContactProbe* probe(GameObject* go) { return go->addComponent<ContactProbe>(); }
    /// Flat ground: a static box whose top face is at y = 0.
    static GameObject* ground(float halfWidth = 50);
};

}  // namespace sky::test
