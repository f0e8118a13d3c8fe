// The explosion effect that rides on the aircraft, and the sliding probe that jumps back when it
// touches an "Arrow". Both scenes are a handful of objects, built here.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "game/flight/BlastExplosion.h"
#include "game/flight/chk_collider.h"
#include "tests/support/CaseNames.h"

namespace sky::test {
namespace {

// Builds small scenes in code and steps them frame by frame to check two behaviours: an effect
// that takes the aircraft's position and emits while a static flag is set, and a probe that slides
// along its own axis until a tagged collider sends it home. Types are registered after the
// application starts and before a test builds its objects. The build functions hand back plain
// pointers, which a test uses only within the scene they came from.
class CrashEffectsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerPhysicsTypes();
        registerRenderTypes();
        BlastExplosion::registerType();
        chk_collider::registerType();
    }
    void TearDown() override { Runtime::startApplication(); }

    static void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) Runtime::frame(dt);
    }
};

struct BlastScene {
    GameObject* aircraft;
    GameObject* part;
    BlastExplosion* blast;
    ParticleSystem* particle;
};

/// A part of the aircraft tagged "Player" made before the aircraft itself, so the tag search meets
/// the part first; the effect starts away from both.
BlastScene buildBlastScene() {
    GameObject* part = GameObject::create("Fuselage");
    part->setTag("Player");
    GameObject* aircraft = GameObject::create("Aircraft");
    aircraft->setTag("Player");
    aircraft->transform().setPosition({5, 3, 1});
    part->transform().setParent(&aircraft->transform(), false);
    // Puts the part at (5, 3, 5) in the world, so an effect that followed the part would show z =
    // 5 and not the aircraft's 1.
    part->transform().setLocalPosition({0, 0, 4});

    GameObject* effect = GameObject::create("BlastEffect");
    effect->transform().setPosition({-50, 0, 0});
    auto* particle = effect->addComponent<ParticleSystem>();  // plays on awake unless told otherwise
    auto* blast = effect->addComponent<BlastExplosion>();
    return {aircraft, part, blast, particle};
}

TEST_F(CrashEffectsTest, BlastRidesOnTheAircraftAndPlaysOnlyWhileTheFlagIsSet) {
    BlastScene s = buildBlastScene();
    frames(1);
    EXPECT_EQ(s.blast->player.get(), s.aircraft) << "the tagged part's tagged parent";
    EXPECT_FALSE(s.particle->isEmitting()) << "stopped before the first frame";
    EXPECT_EQ(s.blast->transform().position(), Vec3(5, 3, 1));

    s.aircraft->transform().setPosition({7, 2, -3});
    // The move and the flag are both set before a single frame, so that one frame has to carry out
    // both.
    BlastExplosion::blast = true;
    frames(1);
    EXPECT_EQ(s.blast->transform().position(), Vec3(7, 2, -3));
    EXPECT_TRUE(s.particle->isEmitting());
    // Emission is on at once, but particles need time to appear: ten frames of 0.02 s give them
    // 0.2 s.
    frames(10);
    EXPECT_GT(s.particle->particleCount(), 0u);

    BlastExplosion::blast = false;
    frames(1);
    EXPECT_FALSE(s.particle->isEmitting());
}

TEST_F(CrashEffectsTest, BlastWithoutAnAircraftStaysPutAndStillObeysTheFlag) {
    GameObject* effect = GameObject::create("BlastEffect");
    effect->transform().setPosition({1, 2, 3});
    auto* particle = effect->addComponent<ParticleSystem>();
    effect->addComponent<BlastExplosion>();
    // Set before the first frame, so the stop at the start, seen in the test above, must not keep
    // the effect silent.
    BlastExplosion::blast = true;
    frames(2);
    EXPECT_EQ(effect->transform().position(), Vec3(1, 2, 3));
    EXPECT_TRUE(particle->isEmitting());
}

struct SlideScene {
    GameObject* probe;
    GameObject* home;
};

/// The probe faces along world −x, so its own +x is world +z; an "Arrow" and an untagged post
/// stand on that line.
SlideScene buildSlideScene(bool arrowTagged) {
    GameObject* home = GameObject::create("Home");
    home->transform().setPosition({0, 1, -2});
    GameObject* probe = GameObject::create("SlidingProbe");
    probe->transform().setPosition({0, 1, 0});
    probe->transform().setEulerAngles({0, -90, 0});
    auto* body = probe->addComponent<Rigidbody>();
    // Gravity would pull the probe off height 1, the height of both the post and home.
    body->useGravity = false;
    probe->addComponent<BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    probe->addComponent<chk_collider>()->trnsfrm = Ref<Transform>(&home->transform());

    GameObject* post = GameObject::create(arrowTagged ? "Arrow" : "Post");
    if (arrowTagged) post->setTag("Arrow");
    // The box spans z = 3 to 4. The probe reaches 0.2 ahead of its centre, so at 2.5 after five
    // frames it is still clear (front at 2.7), and at 3.0 on the sixth it overlaps.
    post->transform().setPosition({0, 1, 3.5f});
    post->addComponent<BoxCollider>()->size = {2, 2, 1};
    return {probe, home};
}

struct FrameRateCase {
    const char* name;
    float dt;
};

class SlidingProbeTest : public CrashEffectsTest, public ::testing::WithParamInterface<FrameRateCase> {};

TEST_P(SlidingProbeTest, SlidingProbeStepsHalfAUnitPerFrameInItsOwnAxes) {
    const FrameRateCase& k = GetParam();
    const float dt = k.dt;
    SlideScene s = buildSlideScene(false);
    frames(4, dt);
    const Vec3 p = s.probe->transform().position();
    // Four steps of 0.5 give 2 in both cases, while a step scaled by the frame time would differ
    // threefold between them. The probe's front is then at 2.2, still short of the post.
    EXPECT_NEAR(p.z, 2, 1e-4f) << "whatever the frame rate";
    EXPECT_NEAR(p.x, 0, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SlidingProbeTest,
                         ::testing::Values(FrameRateCase{"60 fps", 1 / 60.0f},
                                           FrameRateCase{"20 fps", 1 / 20.0f}),
                         CaseName());

TEST_F(CrashEffectsTest, SlidingProbeJumpsBackOnlyFromAnArrow) {
    SlideScene untagged = buildSlideScene(false);
    frames(12);
    // Twelve steps on a clear line would give 6, and the post's far face is at 4, so beyond 5 the
    // probe is past it.
    EXPECT_GT(untagged.probe->transform().position().z, 5) << "passes an untagged post";

    // Begins a fresh run for the second scene; the pointers in `untagged` are not used after this.
    SetUp();
    SlideScene s = buildSlideScene(true);
    float farthest = 0;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        // Sampled after each frame, because the jump home would hide how far the probe got if only
        // the end were checked.
        farthest = std::max(farthest, s.probe->transform().position().z);
    }
    EXPECT_LT(farthest, 4.5f) << "never got past the arrow";
    // Home is at z = -2. A jump around the sixth frame leaves about six steps of 0.5, which end
    // near 1.
    EXPECT_LT(s.probe->transform().position().z, 3) << "back from home again, sliding";
    EXPECT_NEAR(s.probe->transform().position().y, 1, 1e-4f);
}

}  // namespace
}  // namespace sky::test
