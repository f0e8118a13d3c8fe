/*
 * Simulates particles in a fixed-size pool whose first count_ entries are alive. Each late update
 * ages and moves the living, then emits new ones from a fractional debt built up by the emission
 * rate. play and emit size the pool, while simulate uses it as it stands, so a changed
 * maxParticles takes effect at the next of those calls.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/InstanceList.h"

namespace sky {

ParticleSystem::ParticleSystem() {
    InstanceList<ParticleSystem>::add(this);
}
ParticleSystem::~ParticleSystem() {
    InstanceList<ParticleSystem>::remove(this);
}
std::span<ParticleSystem* const> ParticleSystem::all() {
    return InstanceList<ParticleSystem>::all();
}

void ParticleSystem::registerType() {
    // Late in the late updates, so emitters sit where this frame's movement left them.
    TypeRegistry::add<ParticleSystem>("ParticleSystem", 1000)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("loop", &ParticleSystem::loop)
        .field("duration", &ParticleSystem::duration)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startColor", &ParticleSystem::startColor)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("spreadAngle", &ParticleSystem::spreadAngle)
        .field("seed", &ParticleSystem::seed)
        .method("play", &ParticleSystem::play)
        .method("stop", &ParticleSystem::stop)
        .method("clear", &ParticleSystem::clear);
}

void ParticleSystem::ensurePool() {
    const auto wanted = std::size_t(std::clamp(maxParticles, 0, kMaxPool));
    if (pool_.size() != wanted) {
        pool_.resize(wanted);
        // Shrinking the pool drops the particles beyond the new end, and the count must follow.
        count_ = std::min(count_, wanted);
    }
}

void ParticleSystem::play() {
    if (playing_) return;
    ensurePool();
    // Reseeding only with no particle alive makes a fresh run repeat for the same seed. The lowest
    // bit is forced on because the shifts in random01 would turn a zero state into zero for ever.
    if (count_ == 0) rng_ = std::uint32_t(seed) * 2654435761u | 1u;
    playing_ = emitting_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::stop() {
    playing_ = emitting_ = false;
    emitDebt_ = 0;
}

void ParticleSystem::clear() {
    count_ = 0;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    stop();
    clear();
}

void ParticleSystem::lateUpdate() {
    simulate(Time::deltaTime());
}

float ParticleSystem::random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, giving values from 0 to just below 1.
    return float(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::spawn() {
    if (count_ >= pool_.size()) return;
    const Transform& t = transform();
    // The square root keeps directions from crowding around the axis: with a spread of 25 degrees,
    // a draw of 0.25 gives 12.5 degrees, so a quarter of the particles fall in the inner half.
    const float theta = glm::radians(std::clamp(spreadAngle, 0.0f, 180.0f)) * std::sqrt(random01());
    const float phi = 2.0f * std::numbers::pi_v<float> * random01();
    const Vec3 local(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
    Particle& p = pool_[count_++];
    p.position = t.position();
    p.velocity = t.rotation() * local * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.age = 0;
    p.lifetime = std::max(startLifetime, 1e-3f);
}

void ParticleSystem::emit(int n) {
    ensurePool();
    for (int i = 0; i < n; ++i) spawn();
}

void ParticleSystem::simulate(float dt) {
    if (!(dt > 0)) return;
    const Vec3 fall(0, -9.81f * gravityModifier * dt, 0);
    for (std::size_t i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The index stays put, so the particle moved here is aged in this same pass.
            p = pool_[--count_];  // the last living one takes the dead one's place
            continue;
        }
        p.velocity += fall;
        p.position += p.velocity * dt;
        ++i;
    }
    // Emission follows the movement, so a new particle starts at age 0 and first moves in the next
    // step.
    if (emitting_) {
        float emitTime = dt;
        if (!loop) {
            // Only the time left counts in the last step: with duration 5, elapsed 4.9 and dt 0.2,
            // emission is paid for 0.1 seconds.
            emitTime = std::min(dt, std::max(duration - elapsed_, 0.0f));
            if (elapsed_ + dt >= duration) emitting_ = false;
        }
        elapsed_ += dt;
        emitDebt_ += std::max(emissionRate, 0.0f) * emitTime;
        // At 10 per second and dt 0.016 the debt grows by 0.16; the seventh step reaches 1.12,
        // releases one particle and keeps 0.12.
        const float whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        // Particles that find no room are dropped, not owed, as their debt is already paid.
        const auto room = pool_.size() - count_;
        for (std::size_t k = 0, n = std::min(std::size_t(whole), room); k < n; ++k) spawn();
    }
    if (playing_ && !emitting_ && count_ == 0) playing_ = false;
}

}  // namespace sky
