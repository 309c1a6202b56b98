#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

class Texture;

/// Each particle draws its own value from between the two.
struct ParticleRange {
    float min = 0;
    float max = 0;
};

/// The white pictures that come with the engine (see Sprites.h).
enum class SpriteShape { Glow, Dot, Sparkle, Star, Ring, Square, SoftBox, Bolt };

/// An effect, in the units of whatever shows it: world units in a scene, canvas units in a widget.
struct ParticleConfig {
    /// Where particles start. Sphere, Disc (xy plane) and GroundDisc (xz plane) send them outwards from the centre;
    /// Point and Box send them along `direction`, give or take `spread`.
    enum class Emitter { Point, Box, Sphere, Disc, GroundDisc };

    int burst = 0;       // particles at the start of each cycle
    float rate = 0;      // particles a second
    float duration = 1;  // seconds a cycle
    bool looping = false;
    int maxParticles = 300;

    Emitter emitter = Emitter::Sphere;
    Vec3 extents{0};  // half the emitter's size
    Vec3 direction{0, 1, 0};
    float spread = 0;  // degrees
    Vec3 drift{0};     // added to every starting velocity

    ParticleRange lifetime{0.5f, 0.8f};
    ParticleRange speed{1, 2};
    ParticleRange size{0.3f, 0.5f};
    ParticleRange spin{0, 0};  // degrees a second; spinning particles also start at any angle
    Vec3 gravity{0};
    float drag = 0;  // a second
    float endScale = 1;
    float fadeIn = 0;      // share of the lifetime
    float fadeOut = 0.4f;  // share of the lifetime

    std::vector<Color> colors{};  // each particle takes one; white when empty
    SpriteShape shape = SpriteShape::Glow;
    std::shared_ptr<Texture> texture{};  // shown in place of the shape
    bool additive = false;
    bool followsEmitter = false;  // otherwise particles stay behind when the emitter moves
};

struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    Color color;
    float size = 0;
    float angle = 0;  // degrees
    float spin = 0;
    float age = 0;
    float lifetime = 0;
};

/// Moves the particles of one effect. It has dice of its own, so that effects never disturb the game's.
class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleConfig config = {}, uint32_t seed = 1);

    ParticleConfig& Config() { return _config; }
    const ParticleConfig& Config() const { return _config; }

    /// Starts a cycle; its burst comes with the next step.
    void Play();
    /// Stops emitting; the particles live on.
    void Stop() { _isEmitting = false; }
    void Clear() { _particles.clear(); }
    /// `emitter` places, turns and scales the new particles.
    void Emit(int count, const Mat4& emitter = Mat4(1));
    void Step(float seconds, const Mat4& emitter = Mat4(1));

    bool IsEmitting() const { return _isEmitting; }
    bool IsAlive() const { return _isEmitting || !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Size and colour at the particle's present age.
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

private:
    void RunCycle(float seconds, const Mat4& emitter);
    Particle Spawn();
    Vec3 RollDirection();
    float Roll(ParticleRange range);

    ParticleConfig _config;
    std::vector<Particle> _particles;
    uint32_t _dice;
    bool _isEmitting = false;
    bool _burstDue = false;
    float _cycleTime = 0;
    float _owed = 0;  // the fraction of a particle that the rate has not produced yet
};

}  // namespace tandix
