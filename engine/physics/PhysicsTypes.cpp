/*
 * Describes the physics components to the type registry, field by field, and hands the physics
 * service to the runtime. Each concrete collider type copies what Collider has registered at that
 * moment, so the base and its entries must be complete before them.
 */
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace sky {

void registerPhysicsTypes() {
    Runtime::addService(&Physics::instance());
    // Rigidbody stands for the whole set: once it is registered, the chains below are skipped, so
    // their entries are not appended a second time. The service line above still runs on each
    // call.
    if (TypeRegistry::has<Rigidbody>()) return;
    TypeRegistry::add<Rigidbody>("Rigidbody")
        .field("mass", &Rigidbody::mass)
        .field("useGravity", &Rigidbody::useGravity)
        .property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::setKinematic)
        .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity)
        .property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity)
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("constraints", &Rigidbody::constraints)
        // Every object was destroyed just before; the world starts empty too.
        .onApplicationStart([] { Physics::instance().reset(); });
    // Collider has no public default constructor, so add() leaves it without a create function;
    // the entry serves as a base to inherit from and for instance checks.
    TypeRegistry::add<Collider>("Collider")
        .field("isTrigger", &Collider::isTrigger)
        .property("enabled", &Collider::enabled, &Collider::setEnabled);
    // inherits() puts the base's fields in front, so isTrigger precedes center and size.
    TypeRegistry::add<BoxCollider>("BoxCollider")
        .inherits<Collider>()
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size);
    TypeRegistry::add<SphereCollider>("SphereCollider")
        .inherits<Collider>()
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
    TypeRegistry::add<CapsuleCollider>("CapsuleCollider")
        .inherits<Collider>()
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    TypeRegistry::add<TerrainCollider>("TerrainCollider")
        .inherits<Collider>()
        .field("size", &TerrainCollider::size)
        .field("resolution", &TerrainCollider::resolution)
        .field("heights", &TerrainCollider::heights);
    TypeRegistry::add<MeshCollider>("MeshCollider")
        .inherits<Collider>()
        .field("shape", &MeshCollider::shape)
        .field("size", &MeshCollider::size)
        .field("vertices", &MeshCollider::vertices)
        .field("indices", &MeshCollider::indices);
}

}  // namespace sky
