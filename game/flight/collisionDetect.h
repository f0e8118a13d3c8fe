#pragma once
// The crash probe: the first hard contact of the aircraft with scenery ("Environment") or the sea
// ("Water") fails the level, drops the wreck and spawns an explosion or a splash. It never re-arms.
#include "engine/core/Core.h"

namespace sky {

class HeliController;
class Rigidbody;
class SmoothFollow;

class collisionDetect : public Behaviour {
  public:
    static void registerType();

    /// The aircraft whose rigid body and box collider are handled.
    Ref<GameObject> planeObj;
    /// Camera rig whose box and capsule colliders are switched off on a water crash.
    Ref<GameObject> cameraHelper;
    Ref<GameObject> plane_Shadow;
    /// Rigid body of planeObj, fetched kFetchDelay seconds after start.
    Ref<Rigidbody> planeRgb;
    Ref<HeliController> heli;
    /// The crash push has not been applied yet.
    bool forceAp = true;
    static inline bool isWaterDetected = false;
    /// Template spawned on a scenery crash.
    Ref<GameObject> explosionPrefab;
    bool explodeOnce = true;
    /// A crash has happened; later contacts are ignored.
    bool planeCrash = false;
    static inline bool environment_collision = false;
    /// Template spawned on a water crash.
    Ref<GameObject> waterImpact;
    /// The chase camera that tracks the aircraft; let go on a crash.
    Ref<SmoothFollow> sF;

    static constexpr float kFetchDelay = 1.1f;
    static constexpr float kFreezeDelay = 0.6f;
    static constexpr float kSceneryPush = 3000;
    static constexpr float kWaterPush = 5000;

    void start() override;
    void onCollisionEnter(Collision& collision) override;

    /// Takes the rigid body of planeObj (scheduled after start).
    void setActive();
    void set_failed_true();
    void freez_it();
    void destroyMessage();
    /// Pushes the wreck along the world's forward axis, once per flight.
    void applyForce(float aplyF);
    void getColliders();

  private:
    void crashIntoScenery();
    void crashIntoWater();
    void dropWreck();
    /// A copy of `prefab`, shown, at planeObj's position raised by `rise`, turned like this object.
    void spawnAtPlane(const Ref<GameObject>& prefab, float rise);
    void hideShadow();
};

}  // namespace sky
