/*
 * Turns the first tagged contact into a failed flight. Start clears the shared crash flags and
 * schedules the fetch of the rigid body; onCollisionEnter then picks the scenery or the water path
 * by tag. Both paths record the failure, switch gravity on and have their own push and effect, but
 * only scenery makes the box solid and freezes the body later. The static flags tell which kind of
 * crash it was.
 */
#include "game/flight/collisionDetect.h"

#include <vector>

#include "engine/physics/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/SmoothFollow.h"
#include "game/audio/PlaySound.h"
#include "game/flight/HeliController.h"
#include "game/mission/GameManager_AP.h"
#include "game/state/Keys.h"

namespace sky {

void collisionDetect::registerType() {
    TypeRegistry::add<collisionDetect>("collisionDetect")
        .field("planeObj", &collisionDetect::planeObj)
        .field("cameraHelper", &collisionDetect::cameraHelper)
        .field("plane_Shadow", &collisionDetect::plane_Shadow)
        .field("planeRgb", &collisionDetect::planeRgb)
        .field("heli", &collisionDetect::heli)
        .field("forceAp", &collisionDetect::forceAp)
        .staticField("isWaterDetected", &collisionDetect::isWaterDetected)
        .field("explosionPrefab", &collisionDetect::explosionPrefab)
        .field("explodeOnce", &collisionDetect::explodeOnce)
        .field("planeCrash", &collisionDetect::planeCrash)
        .staticField("environment_collision", &collisionDetect::environment_collision)
        .field("waterImpact", &collisionDetect::waterImpact)
        .field("sF", &collisionDetect::sF)
        .method("setActive", &collisionDetect::setActive)
        .method("set_failed_true", &collisionDetect::set_failed_true)
        .method("freez_it", &collisionDetect::freez_it)
        .method("destroyMessage", &collisionDetect::destroyMessage)
        .method("applyForce", &collisionDetect::applyForce)
        .method("getColliders", &collisionDetect::getColliders);
}

void collisionDetect::start() {
    // Until these 1.1 seconds have passed planeRgb holds only what it was given beforehand, so an
    // earlier crash may find no body to drop or push.
    invoke("setActive", kFetchDelay);
    environment_collision = false;
    // Cleared with its twin: a water crash of an earlier level must not colour this level's
    // failure message.
    isWaterDetected = false;
}

void collisionDetect::setActive() {
    planeRgb = planeObj ? planeObj->getComponent<Rigidbody>() : nullptr;
}

void collisionDetect::onCollisionEnter(Collision& collision) {
    // Both crash paths set planeCrash, so a second contact, such as water after scenery, changes
    // neither the flags nor the effects.
    if (planeCrash || !collision.gameObject) return;
    if (collision.gameObject->compareTag("Environment")) {
        crashIntoScenery();
    } else if (collision.gameObject->compareTag("Water")) {
        crashIntoWater();
    }
}

void collisionDetect::crashIntoScenery() {
    planeCrash = true;
    set_failed_true();
    Prefs::setInt(keys::Failed, 1);
    isWaterDetected = false;
    environment_collision = true;
    dropWreck();
    // Failure and gravity are already set here, so they take effect even with explodeOnce off;
    // only the steps below are skipped.
    if (!explodeOnce) return;
    destroyMessage();
    explodeOnce = false;
    if (sF) sF->setEnabled(false);
    applyForce(kSceneryPush);
    if (PlaySound::instance) PlaySound::instance->PlayCrashSound();
    spawnAtPlane(explosionPrefab, 0.1f);
    hideShadow();
}

// Unlike the scenery path this sets isFailed itself and does not call set_failed_true, so the box
// keeps its trigger setting and no freeze is scheduled to stop the wreck.
void collisionDetect::crashIntoWater() {
    destroyMessage();
    planeCrash = true;
    getColliders();
    GameManager_AP::isFailed = true;
    Prefs::setInt(keys::Failed, 1);
    isWaterDetected = true;
    dropWreck();
    applyForce(kWaterPush);
    spawnAtPlane(waterImpact, 0.3f);
    hideShadow();
}

void collisionDetect::dropWreck() {
    if (planeRgb) {
        planeRgb->useGravity = true;
        return;
    }
    // Touching scenery before the body was fetched: the crash still counts, the wreck just stays.
    Log::error("CRASH: " + gameObject().path() + ": crashed before the aircraft's rigid body was fetched");
}

void collisionDetect::set_failed_true() {
    GameManager_AP::isFailed = true;
    if (planeObj)
        if (auto* box = planeObj->getComponent<BoxCollider>()) box->isTrigger = false;
    // The delay leaves the wreck 0.6 seconds to fall and take the push before it is held still.
    invoke("freez_it", kFreezeDelay);
}

void collisionDetect::freez_it() {
    if (!planeObj) return;
    // Looks the body up again instead of using planeRgb, so the freeze also works after a crash
    // that came before the delayed fetch.
    if (auto* body = planeObj->getComponent<Rigidbody>()) body->constraints = RigidbodyConstraints::FreezeAll;
}

void collisionDetect::destroyMessage() {
    if (planeObj) broadcastMessage(*planeObj, "planecontroller_destroy");
}

void collisionDetect::applyForce(float aplyF) {
    if (!forceAp || !planeRgb) return;
    planeRgb->addForce(Vec3(0, 0, 1) * aplyF);
    // Cleared only once a push was really applied; without a body the flag stays set.
    forceAp = false;
}

void collisionDetect::getColliders() {
    if (cameraHelper) {
        std::vector<BoxCollider*> boxes;
        cameraHelper->getComponents(boxes);
        for (BoxCollider* box : boxes) box->setEnabled(false);
        if (auto* capsule = cameraHelper->getComponent<CapsuleCollider>()) capsule->setEnabled(false);
    }
    if (sF) sF->setEnabled(false);
}

void collisionDetect::spawnAtPlane(const Ref<GameObject>& prefab, float rise) {
    if (!prefab || !planeObj) return;
    // The rise is along the world's y axis, however the aircraft is tilted: at height 5 an
    // explosion appears at 5.1.
    const Vec3 at = planeObj->transform().position() + Vec3(0, rise, 0);
    GameObject* copy = instantiate(*prefab, at, transform().rotation());
    // Templates wait hidden in the scene; the copy is the effect itself.
    if (copy) copy->setActive(true);
}

void collisionDetect::hideShadow() {
    if (plane_Shadow) plane_Shadow->setActive(false);
}

}  // namespace sky
