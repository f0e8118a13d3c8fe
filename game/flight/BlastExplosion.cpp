#include "game/flight/BlastExplosion.h"

#include "engine/render/ParticleSystem.h"

namespace sky {

void BlastExplosion::registerType() {
    TypeRegistry::add<BlastExplosion>("BlastExplosion")
        .field("player", &BlastExplosion::player)
        .field("particle", &BlastExplosion::particle)
        .staticField("blast", &BlastExplosion::blast);
}

void BlastExplosion::start() {
    GameObject* found = GameObject::findWithTag("Player");
    // The tag may sit on a part of the aircraft as well as on the aircraft itself.
    if (found && found->transform().parent() &&
        found->transform().parent()->gameObject().compareTag("Player"))
        found = &found->transform().parent()->gameObject();
    player = found;
    particle = getComponent<ParticleSystem>();
    if (particle) particle->stop();
}

void BlastExplosion::update() {
    if (player) transform().setPosition(player->transform().position());
    if (!particle) return;
    if (blast) {
        particle->play();
    } else {
        particle->stop();
    }
}

}  // namespace sky
