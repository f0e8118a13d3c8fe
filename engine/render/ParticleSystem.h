#pragma once
// A particle emitter, simulated in game time after the frame's late updates, with or without a
// screen: particles leave the object's position along its forward (+z) within `spreadAngle`, move in
// world space, fall by `gravityModifier` × 9.81 and die at their lifetime. The pool holds at most
// `maxParticles` and is sized when the system starts playing, not per frame.
//
// play() starts emitting (nothing when already playing); stop() stops emitting and lets the living
// particles die out; clear() removes them at once. A system whose object is deactivated stops and
// clears; with playOnAwake it starts again when the object is shown. At time scale 0 nothing moves.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace sky {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    Color color{1, 1, 1, 1};
    float size = 1;
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
};

class ParticleSystem : public Behaviour {
  public:
    ParticleSystem();
    ~ParticleSystem() override;
    static void registerType();
    static std::span<ParticleSystem* const> all();

    bool playOnAwake = true;
    /// Emit for ever; otherwise for `duration` seconds after play().
    bool loop = true;
    float duration = 5;
    float emissionRate = 10;  // particles per second
    float startLifetime = 5;  // seconds
    float startSpeed = 5;     // world units per second
    float startSize = 1;
    Color startColor{1, 1, 1, 1};
    int maxParticles = 1000;
    float gravityModifier = 0;
    float spreadAngle = 25;  // degrees off the forward axis
    int seed = 1;

    void play();
    void stop();
    void clear();
    /// Playing: emitting, or a non-looping system whose particles have not all died since it ended.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    /// Playing, or particles still alive.
    bool isAlive() const { return playing_ || count_ > 0; }
    std::size_t particleCount() const { return count_; }
    std::span<const Particle> particles() const { return {pool_.data(), count_}; }
    /// Releases `count` particles at once (as many as the pool has room for).
    void emit(int count);
    /// Advances the particles by `dt` game seconds; the frame does this by itself.
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    /// Largest pool a system may ask for.
    static constexpr int kMaxPool = 100000;

  private:
    void ensurePool();
    float random01();
    void spawn();

    std::vector<Particle> pool_;  // the first count_ are alive
    std::size_t count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
    std::uint32_t rng_ = 1;
};

}  // namespace sky
