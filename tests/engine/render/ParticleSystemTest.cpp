/*
 * Drives ParticleSystem through simulated frames and checks how many particles live, where they
 * are and what state the system reports. Tests build an emitter, let time pass with seconds() or
 * frames(), then read the count, the particles and the flags. Expected numbers follow from the
 * fixture's rate of 20 a second, lifetime of 1 s and speed of 4.
 */
#include "tests/engine/render/RenderFixture.h"

namespace sky {
namespace {

// An emitter of 20 particles a second that live 1 s, on an object at the origin facing +z.
class ParticleTest : public RenderTest {
  protected:
    // With playOnAwake the system is already playing when this returns. A test that changes how it
    // plays therefore either passes false or stops it first and calls play() after setting the
    // fields.
    ParticleSystem* emitter(bool playOnAwake = true) {
        Runtime::suspendActivation();  // set the fields before onEnable, as a scene file does
        GameObject* go = GameObject::create("Smoke");
        auto* ps = go->addComponent<ParticleSystem>();
        ps->emissionRate = 20;
        ps->startLifetime = 1;
        ps->startSpeed = 4;
        ps->playOnAwake = playOnAwake;
        Runtime::resumeActivation();
        return ps;
    }
};

TEST_F(ParticleTest, PlaysOnAwakeAndSettlesAtRateTimesLifetime) {
    ParticleSystem* ps = emitter();
    EXPECT_TRUE(ps->isPlaying());
    seconds(0.5f);
    // 20 a second for 0.5 s makes 10. From 1 s on, deaths balance births and the count stays near
    // 20 × 1 = 20; the slack of 1.5 covers births and deaths that fall on a frame's edge.
    EXPECT_NEAR(double(ps->particleCount()), 10, 1.5);
    seconds(2.5f);
    EXPECT_NEAR(double(ps->particleCount()), 20, 1.5);
    EXPECT_TRUE(ps->isPlaying());
    for (const Particle& p : ps->particles()) {
        EXPECT_LT(p.age, p.lifetime);
        EXPECT_GE(p.position.z, 0);  // thrown forward, within the spread
        // Holds whatever the direction within the spread, because particles start at the origin
        // and keep a steady speed of 4.
        EXPECT_NEAR(glm::length(p.position), 4 * p.age, 1e-3f);
    }
}

TEST_F(ParticleTest, WithoutPlayOnAwakeNothingHappensUntilPlayed) {
    ParticleSystem* ps = emitter(false);
    seconds(1);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0u);
    ps->play();
    seconds(0.5f);
    EXPECT_GT(ps->particleCount(), 5u);
}

TEST_F(ParticleTest, StopLetsTheLivingParticlesDieOut) {
    ParticleSystem* ps = emitter();
    seconds(2);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    const std::size_t left = ps->particleCount();
    EXPECT_GT(left, 10u);
    EXPECT_TRUE(ps->isAlive());
    seconds(0.5f);
    EXPECT_LT(ps->particleCount(), left);
    EXPECT_GT(ps->particleCount(), 0u);
    // Together with the half second above this makes 1.1 s since stop(), longer than the 1 s
    // lifetime, so even the youngest particle is gone.
    seconds(0.6f);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isAlive());
    ps->clear();
    ps->play();
    seconds(0.5f);
    EXPECT_GT(ps->particleCount(), 5u);
}

TEST_F(ParticleTest, PlayingAPlayingSystemDoesNotRestartIt) {
    // A behaviour that calls play() every frame must not keep a one-shot going.
    ParticleSystem* ps = emitter();
    ps->loop = false;
    ps->duration = 1;
    ps->stop();
    ps->clear();
    ps->play();
    // 65 frames of 1/60 s are about 1.08 s, just past the duration of 1 s. If play() restarted a
    // running system, it would still be emitting here.
    for (int i = 0; i < 65; ++i) {
        ps->play();
        frames(1);
    }
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());  // its second is over
    EXPECT_GT(ps->particleCount(), 0u);
    seconds(1.1f);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());  // a one-shot ends when its last particle dies
    // Once ended, play() starts it afresh.
    ps->play();
    seconds(0.5f);
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_GT(ps->particleCount(), 5u);
}

TEST_F(ParticleTest, OneShotEmitsForItsDurationOnly) {
    ParticleSystem* ps = emitter(false);
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetime = 5;
    ps->play();
    seconds(2);
    // 20 a second for 0.5 s makes 10, and a lifetime of 5 s means none has died after 2 s, so the
    // count equals the number emitted.
    EXPECT_NEAR(double(ps->particleCount()), 10, 1.5);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, FrozenWhileTheTimeScaleIsZero) {
    ParticleSystem* ps = emitter();
    seconds(0.5f);
    const std::size_t count = ps->particleCount();
    ASSERT_GT(count, 0u);
    const Vec3 first = ps->particles()[0].position;
    Time::setTimeScale(0);
    seconds(3);
    EXPECT_EQ(ps->particleCount(), count);
    EXPECT_EQ(ps->particles()[0].position, first);
    Time::setTimeScale(1);
    // Only 0.7 s of scaled time has passed by now, less than the lifetime, so the change in
    // position comes from movement and not from a particle dying.
    seconds(0.2f);
    EXPECT_NE(ps->particles()[0].position, first);
}

TEST_F(ParticleTest, PoolNeverOutgrowsMaxParticles) {
    ParticleSystem* ps = emitter();
    ps->stop();
    ps->maxParticles = 50;
    ps->emissionRate = 10000;
    ps->play();
    seconds(0.5f);
    // The rate asks for 5000 particles in this time. The cap must hold for them and also for the
    // direct emit() below.
    EXPECT_EQ(ps->particleCount(), 50u);
    ps->emit(20);
    EXPECT_EQ(ps->particleCount(), 50u);
}

TEST_F(ParticleTest, HidingTheObjectClearsAndShowingItPlaysAgain) {
    ParticleSystem* ps = emitter();
    seconds(1);
    ps->gameObject().setActive(false);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_FALSE(ps->isPlaying());
    seconds(1);
    EXPECT_EQ(ps->particleCount(), 0u);
    ps->gameObject().setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    seconds(0.5f);
    EXPECT_GT(ps->particleCount(), 5u);
}

TEST_F(ParticleTest, ParticlesLeaveAlongTheEmitterForwardAndFall) {
    ParticleSystem* ps = emitter();
    ps->transform().setEulerAngles({0, 90, 0});  // facing +x
    ps->spreadAngle = 0;
    ps->gravityModifier = 1;
    ps->clear();
    seconds(0.5f);
    ASSERT_GT(ps->particleCount(), 0u);
    for (const Particle& p : ps->particles()) {
        EXPECT_NEAR(p.position.z, 0, 1e-4f);
        EXPECT_NEAR(p.position.x, 4 * p.age, 1e-3f);
        // Very young particles have hardly fallen, so they are left out. Height is checked by sign
        // alone, as its exact value depends on how a step is integrated, while velocity is simply
        // −9.81 × age.
        if (p.age > 0.1f) {
            EXPECT_LT(p.position.y, 0);
        }
        EXPECT_NEAR(p.velocity.y, -9.81f * p.age, 1e-3f);
    }
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    ParticleSystem* a = emitter();
    ParticleSystem* b = emitter();
    seconds(1);
    // Both emitters were made before the first frame and so saw the same steps. Equal counts must
    // be certain before b is indexed with a's range.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (std::size_t i = 0; i < a->particleCount(); ++i)
        EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
}

}  // namespace
}  // namespace sky
