// Crashes in a small scene: an aircraft hovering on a rigid body without gravity, its crash probe on
// a solid hull below a trigger box, a chase camera, a camera rig with colliders, hidden explosion and
// splash templates, a sound manager, and ground ("Environment"), sea ("Water") and an untagged rock
// far apart. The aircraft is put down on one of them once the probe has fetched the body.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Render.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/MyAudioSettings.h"
#include "game/audio/PlaySound.h"
#include "game/flight/collisionDetect.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"
#include "game/state/SharedStateTypes.h"
#include "tests/support/RecordedAudio.h"

namespace sky::test {
namespace {

// Puts an aircraft down on ground, sea or rock and checks what the contact sets off: failure
// flags, the saved preference, the crash message, the body, the cameras, the effects and the
// sound. Most tests first load the scene and run it until the probe holds the aircraft's body,
// then move the aircraft onto a surface and run one frame. Immediate results are read straight
// after that, and delayed ones such as the push and the freeze after more frames. The kind of
// crash is kept in static flags that outlive a scene, so the order of loading, running and
// checking matters.
constexpr float kDt = 0.02f;

/// Stands in for the aircraft controller: counts the crash message.
class CrashMessageProbe : public Behaviour {
  public:
    // A count and not a flag, so that a second message for the same crash would show.
    int destroyMessages = 0;
    void planecontroller_destroy() { ++destroyMessages; }
};

class CrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::setPrinting(false);
        Log::clear();
        Runtime::startApplication();
        registerPhysicsTypes();
        registerRenderTypes();
        registerAudioTypes();
        registerSharedStateTypes();
        PlaySound::registerType();
        MyAudioSettings::registerType();
        collisionDetect::registerType();
        // The message is sent by name, so the method has to be registered under exactly this one
        // for the count to move.
        TypeRegistry::add<CrashMessageProbe>("CrashMessageProbe")
            .method("planecontroller_destroy", &CrashMessageProbe::planecontroller_destroy);
        recorder = recordSound();
    }
    void TearDown() override { Runtime::startApplication(); }

    void loadScene() {
        std::string error;
        const auto file =
            std::filesystem::path(SKYROUTE_SOURCE_DIR) / "tests/fixtures/flight/crash_scene.json";
        ASSERT_TRUE(SceneLoader::loadFile(file, error)) << error;
        aircraft = GameObject::find("Aircraft");
        // Searched for among the children too, since the probe sits on the hull below the
        // aircraft.
        probe = aircraft->getComponentInChildren<collisionDetect>();
        messages = aircraft->getComponentInChildren<CrashMessageProbe>();
        body = aircraft->getComponent<Rigidbody>();
        chase = GameObject::find("ChaseCam")->getComponent<SmoothFollow>();
        auto* sound = GameObject::find("SoundManager")->getComponent<PlaySound>();
        // Half a second of sound at 8000 samples per second. The clip names below are the ones the
        // tests ask the recorder about.
        std::vector<std::int16_t> samples(4000, 1500);
        sound->explosionSound = AudioClip::fromSamples("explosionSound", 1, 8000, samples);
        sound->splashSound = AudioClip::fromSamples("splashSound", 1, 8000, samples);
    }
    /// Loads the scene and lets the probe fetch the aircraft's body (1.1 s after start).
    void loadArmed() {
        loadScene();
        run(1.2f);
        // Without the body a crash takes another course, with no drop and no push, so the tests
        // that need those stop here if it was not fetched.
        ASSERT_TRUE(probe->planeRgb);
    }

    static void run(float seconds) {
        // Rounds to the nearest whole frame: 0.54 / 0.02 can come out just under 27 in floating
        // point, and cutting it off would lose a frame.
        for (int i = 0, n = int(seconds / kDt + 0.5f); i < n; ++i) Runtime::frame(kDt);
    }
    /// Puts the hull just into the top of whatever lies at (x, 0, z) and runs the step that finds it.
    void touchDownAt(float x, float z = 0) {
        // Remembered because the wreck moves on, while the effects are measured from the place of
        // contact.
        touchPoint = {x, 0.19f, z};
        aircraft->transform().setPosition(touchPoint);
        Runtime::frame(kDt);
    }
    static std::vector<GameObject*> objectsNamed(const std::string& name) {
        std::vector<GameObject*> out;
        for (const auto& o : Runtime::objects())
            if (o->name() == name && !o->destroyRequested()) out.push_back(o.get());
        return out;
    }
    // The template is hidden and a copy is shown, so being active tells them apart; null means no
    // copy was made.
    static GameObject* copyOf(const std::string& name) {
        for (GameObject* o : objectsNamed(name))
            if (o->activeSelf()) return o;
        return nullptr;
    }
    int cameraHelperCollidersOn() const {
        std::vector<Collider*> colliders;
        GameObject::find("CameraHelper")->getComponents(colliders);
        int on = 0;
        for (Collider* c : colliders) on += c->enabled() ? 1 : 0;
        return on;
    }

    RecordingAudioDevice* recorder = nullptr;
    // These pointers stay null until loadScene has found the objects.
    GameObject* aircraft = nullptr;
    collisionDetect* probe = nullptr;
    CrashMessageProbe* messages = nullptr;
    Rigidbody* body = nullptr;
    SmoothFollow* chase = nullptr;
    Vec3 touchPoint{0, 0, 0};
};

TEST_F(CrashTest, SceneryCrashFailsTheLevelDropsThePushedWreckAndExplodes) {
    loadArmed();
    touchDownAt(0);

    EXPECT_TRUE(GameManager_AP::isFailed);
    EXPECT_EQ(Prefs::getInt(keys::Failed), 1);
    EXPECT_TRUE(collisionDetect::environment_collision);
    EXPECT_FALSE(collisionDetect::isWaterDetected);
    EXPECT_TRUE(probe->planeCrash);
    // Both flags are spent by the crash: this one by the explosion, forceAp by the push. A crash
    // without a body leaves forceAp set.
    EXPECT_FALSE(probe->explodeOnce);
    EXPECT_FALSE(probe->forceAp);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(aircraft->getComponent<BoxCollider>()->isTrigger);
    EXPECT_EQ(messages->destroyMessages, 1) << "the message reaches the aircraft's children";
    EXPECT_FALSE(chase->enabled());
    // The search by name passes over inactive objects, so null here means hidden, not necessarily
    // destroyed.
    EXPECT_EQ(GameObject::find("Shadow"), nullptr) << "the shadow is hidden";
    EXPECT_EQ(cameraHelperCollidersOn(), 3) << "the camera rig keeps its colliders on land";
    EXPECT_EQ(recorder->startsOf("explosionSound"), 1);

    GameObject* explosion = copyOf("Explosion");
    ASSERT_NE(explosion, nullptr) << "a shown copy of the template";
    // The hidden template and one copy; a second explosion would make three.
    EXPECT_EQ(objectsNamed("Explosion").size(), 2u);
    const Vec3 at = explosion->transform().position();
    EXPECT_NEAR(at.x, touchPoint.x, 1e-4f);
    EXPECT_NEAR(at.y, touchPoint.y + 0.1f, 1e-4f);
    EXPECT_NEAR(at.z, touchPoint.z, 1e-4f);
    EXPECT_NEAR(explosion->transform().eulerAngles().y, 45, 1e-2f)
        << "turned like the hull, not the aircraft";
    EXPECT_EQ(copyOf("Splash"), nullptr);

    // The push shows up as speed only once physics has stepped, hence five more frames before the
    // velocity is read.
    run(0.1f);
    EXPECT_GT(body->velocity().z, 20) << "pushed along the world's forward axis";
}

TEST_F(CrashTest, SceneryWreckFreezesAfterSixTenthsOfASecond) {
    loadArmed();
    touchDownAt(0);
    // The touchdown has already run one frame, so this ends at 0.56 s, just before the freeze, and
    // the 0.1 s further down ends at 0.66 s, just after it.
    run(0.54f);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::None);
    const Vec3 beforeFreeze = aircraft->transform().position();
    EXPECT_GT(beforeFreeze.z, touchPoint.z + 1) << "the wreck slides until it freezes";
    run(0.1f);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeAll);
    const Vec3 frozen = aircraft->transform().position();
    run(1.0f);
    // Compared exactly, since a body with all its constraints frozen must not drift at all.
    EXPECT_EQ(aircraft->transform().position(), frozen);
}

TEST_F(CrashTest, WaterCrashSplashesLetsTheCameraGoAndKeepsFalling) {
    loadArmed();
    touchDownAt(300);

    EXPECT_TRUE(GameManager_AP::isFailed);
    EXPECT_EQ(Prefs::getInt(keys::Failed), 1);
    EXPECT_TRUE(collisionDetect::isWaterDetected);
    EXPECT_FALSE(collisionDetect::environment_collision);
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(aircraft->getComponent<BoxCollider>()->isTrigger) << "only the scenery crash touches it";
    EXPECT_EQ(messages->destroyMessages, 1);
    EXPECT_FALSE(chase->enabled());
    EXPECT_EQ(cameraHelperCollidersOn(), 0);
    EXPECT_EQ(GameObject::find("Shadow"), nullptr);
    EXPECT_EQ(recorder->startsOf("explosionSound"), 0) << "a splash does not explode";
    EXPECT_EQ(copyOf("Explosion"), nullptr);
    GameObject* splash = copyOf("Splash");
    ASSERT_NE(splash, nullptr);
    // The splash sits higher than an explosion would: 0.19 + 0.3 = 0.49 against 0.29.
    EXPECT_NEAR(splash->transform().position().y, touchPoint.y + 0.3f, 1e-4f);
    EXPECT_NEAR(splash->transform().position().x, touchPoint.x, 1e-4f);

    run(0.1f);
    EXPECT_GT(body->velocity().z, 40) << "the harder push of a water crash";
    // Now 1.12 s after the contact, well past the 0.6 s at which a wreck on land would have
    // frozen.
    run(1.0f);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::None);
    const Vec3 before = aircraft->transform().position();
    run(0.1f);
    EXPECT_NE(aircraft->transform().position(), before) << "nothing freezes the wreck in the sea";
}

TEST_F(CrashTest, OnlyTheFirstContactActs) {
    loadArmed();
    touchDownAt(0);
    // All the steps of this test together end 0.56 s after the first contact. The freeze at 0.6 s
    // has not come yet, so the speed compared at the end is still that of a moving wreck.
    run(0.3f);
    const float pushed = body->velocity().z;
    touchDownAt(10);  // the ground again
    run(0.1f);
    touchDownAt(300);  // and the sea
    run(0.1f);
    // Asks for the push directly; forceAp was spent by the first crash, so there is none left to
    // give.
    probe->applyForce(3000);

    EXPECT_EQ(objectsNamed("Explosion").size(), 2u);
    EXPECT_EQ(copyOf("Splash"), nullptr);
    EXPECT_EQ(recorder->startsOf("explosionSound"), 1);
    EXPECT_EQ(messages->destroyMessages, 1);
    EXPECT_FALSE(collisionDetect::isWaterDetected);
    EXPECT_TRUE(collisionDetect::environment_collision);
    EXPECT_EQ(cameraHelperCollidersOn(), 3);
    EXPECT_LE(body->velocity().z, pushed + 1) << "the push comes once";
}

TEST_F(CrashTest, ContactsWithOtherTagsAreIgnored) {
    loadArmed();
    touchDownAt(-300);  // on the untagged rock
    // Ten more frames beside the rock, so a late reaction to the contact would show as well as an
    // immediate one.
    run(0.2f);
    EXPECT_FALSE(probe->planeCrash);
    EXPECT_FALSE(GameManager_AP::isFailed);
    EXPECT_EQ(Prefs::getInt(keys::Failed), 0);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(messages->destroyMessages, 0);

    touchDownAt(0);  // still armed
    EXPECT_TRUE(probe->planeCrash);
}

TEST_F(CrashTest, ACrashBeforeTheBodyIsFetchedStillFailsTheLevelWithoutFaulting) {
    loadScene();
    // Far short of the 1.1 s at which the probe fetches the body, so the crash finds none.
    run(0.3f);
    touchDownAt(0);

    EXPECT_TRUE(GameManager_AP::isFailed);
    EXPECT_EQ(Prefs::getInt(keys::Failed), 1);
    EXPECT_TRUE(collisionDetect::environment_collision);
    EXPECT_EQ(messages->destroyMessages, 1);
    ASSERT_NE(copyOf("Explosion"), nullptr);
    EXPECT_FALSE(body->useGravity) << "no body yet to drop";
    EXPECT_TRUE(probe->forceAp) << "nor to push";
    EXPECT_TRUE(Log::containsError("CRASH:"));
    // Ends 0.72 s after the contact, past the freeze, but only 1.02 s after the start. The regular
    // fetch is still to come, so the freeze cannot be relying on it.
    run(0.7f);
    EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeAll) << "the freeze finds the body itself";
}

TEST_F(CrashTest, StartClearsTheCrashKindOfAnEarlierLevel) {
    // An earlier level crashed; this one must not report its failure as a wrong landing.
    collisionDetect::isWaterDetected = true;
    collisionDetect::environment_collision = true;
    loadScene();
    // The flags are cleared when the probe starts, which takes a first frame, so they are checked
    // after it and not right after loading.
    Runtime::frame(kDt);
    EXPECT_FALSE(collisionDetect::isWaterDetected);
    EXPECT_FALSE(collisionDetect::environment_collision);
}

}  // namespace
}  // namespace sky::test
