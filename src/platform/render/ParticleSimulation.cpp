/*
 * Moves, ages and emits the particles of one effect. Each Step first advances the living particles
 * and removes those that have run out, then lets the current cycle emit new ones, which therefore
 * start at age 0 and can use the room just freed. Size and colour are not stored as they change
 * but worked out from the age on request. Random values come from one generator, so the same seed,
 * settings and calls repeat the same effect.
 */
#include "platform/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace tandix {

ParticleSimulation::ParticleSimulation(ParticleConfig config, uint32_t seed)
    : _config(std::move(config)), _dice(seed) {}

void ParticleSimulation::Play() {
    _isEmitting = true;
    _burstDue = true;
    _cycleTime = 0;
    _owed = 0;
}

void ParticleSimulation::Emit(int count, const Mat4& emitter) {
    // Measured on the x axis alone, so sizes follow an even scale of the emitter.
    const float scale = glm::length(Vec3(emitter[0]));
    // Particles beyond the limit are dropped, not made up for later.
    for (int i = 0; i < count && std::cmp_less(_particles.size(), _config.maxParticles); ++i) {
        Particle particle = Spawn();
        particle.position = Vec3(emitter * Vec4(particle.position, 1));
        // With w = 0 the velocity is turned and scaled, but the emitter's position is not added.
        particle.velocity = Vec3(emitter * Vec4(particle.velocity, 0));
        particle.size *= scale;
        _particles.push_back(particle);
    }
}

void ParticleSimulation::Step(float seconds, const Mat4& emitter) {
    // An exponential makes drag independent of the step length: two half steps slow a particle by
    // the same factor as one whole.
    const float kept = std::exp(-_config.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + _config.gravity * seconds) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (_isEmitting) RunCycle(seconds, emitter);
}

void ParticleSimulation::RunCycle(float seconds, const Mat4& emitter) {
    if (std::exchange(_burstDue, false)) Emit(_config.burst, emitter);
    _owed += _config.rate * seconds;
    // Whole particles are emitted and the fraction is carried on: rate 10 with steps of 0.25 s
    // gives 2, then 3.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due, emitter);

    _cycleTime += seconds;
    if (_cycleTime < _config.duration) return;
    _cycleTime = 0;
    // A looping effect has its next burst on the following step; any other stops emitting here.
    _isEmitting = _burstDue = _config.looping;
}

float ParticleSimulation::SizeOf(const Particle& particle) const {
    const float left = 1 - particle.age / particle.lifetime;
    // Growing is quickest at the start and shrinking at the end, which keeps particles large for most of their life.
    const float progress = _config.endScale > 1 ? 1 - left * left : (1 - left) * (1 - left);
    // Half way through its life a particle has 1.75 times its size with an endScale of 2, and
    // still 0.75 with 0.
    return particle.size * glm::mix(1.0f, _config.endScale, progress);
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
    const float lived = particle.age / particle.lifetime;
    Color color = particle.color;
    // A fade of 0 never gets as far as its division, because a living particle's share lies from 0
    // to below 1.
    if (lived < _config.fadeIn) color.a *= lived / _config.fadeIn;
    if (1 - lived < _config.fadeOut) color.a *= (1 - lived) / _config.fadeOut;
    return color;
}

Particle ParticleSimulation::Spawn() {
    using enum ParticleConfig::Emitter;
    Particle particle;
    const Vec3 direction = RollDirection();
    if (_config.emitter == Box) {
        particle.position = _config.extents * Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})};
    } else if (_config.emitter != Point) {
        // The square root spreads the starts evenly over a disc instead of crowding them at the
        // centre. Using the same direction as the velocity makes particles fly outwards.
        particle.position = _config.extents * direction * std::sqrt(Roll({0, 1}));
    }
    particle.velocity = direction * Roll(_config.speed) + _config.drift;
    // SizeOf and ColorOf divide by the lifetime, so it must not be 0.
    particle.lifetime = std::max(Roll(_config.lifetime), 0.001f);
    particle.size = Roll(_config.size);
    particle.spin = Roll(_config.spin);
    particle.angle = particle.spin == 0 ? 0 : Roll({0, 360});
    const size_t colors = _config.colors.size();
    particle.color =
        colors == 0 ? Color{1, 1, 1, 1} : _config.colors[static_cast<size_t>(Roll({0, 1}) * colors) % colors];
    return particle;
}

Vec3 ParticleSimulation::RollDirection() {
    using enum ParticleConfig::Emitter;
    const float angle = Roll({0, glm::two_pi<float>()});
    const Vec2 around(std::cos(angle), std::sin(angle));
    if (_config.emitter == Disc) return {around, 0};
    if (_config.emitter == GroundDisc) return {around.x, 0, around.y};

    // An even roll along the axis covers a sphere or its cap evenly. A spread of 60 degrees rolls
    // from 0.5 to 1, and 0 leaves only the axis.
    const float along = Roll({_config.emitter == Sphere ? -1 : std::cos(glm::radians(_config.spread)), 1});
    const Vec3 axis = glm::normalize(_config.direction);
    // The helper vector changes near z, where the cross product would shrink to nothing. The
    // configured direction must not be zero, even for a sphere.
    const Vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    return axis * along + (side * around.x + glm::cross(axis, side) * around.y) * std::sqrt(1 - along * along);
}

float ParticleSimulation::Roll(ParticleRange range) {
    _dice = _dice * 1664525u + 1013904223u;
    // Uses the upper 24 bits: the lowest bits of such a generator repeat soonest, and a float
    // holds 24 bits exactly.
    return glm::mix(range.min, range.max, static_cast<float>(_dice >> 8) / (1 << 24));
}

}  // namespace tandix
