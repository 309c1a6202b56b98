/*
 * Describes particle effects as plain configuration values, without playing anything. Most effects
 * derive from two shared shapes, a single swelling sprite and a splash of many, and then override
 * a few fields. A change to Splash therefore reaches the merge drops and stars as well as
 * Explosion and Sparks.
 */
#include "gameplay/effects/Particles.h"

namespace tandix::Effects {
namespace {

using Emitter = ParticleConfig::Emitter;

constexpr Color Gold = Color::Hex(0xFFD43B);
constexpr Color PaleGold = Color::Hex(0xFFF3B0);
constexpr Color Electric = Color::Hex(0x6FD8FF);

/// One sprite that swells on the spot and fades.
ParticleConfig Swell(SpriteShape shape, Color color, float size, float endScale, float seconds) {
    // A single particle with zero speed and equal range ends leaves size and lifetime no random
    // spread, so each flash looks alike.
    return {.burst = 1,
            .lifetime = {seconds, seconds},
            .speed = {0, 0},
            .size = {size, size},
            .endScale = endScale,
            .fadeOut = 0.85f,
            .colors = {color},
            .shape = shape,
            .additive = true};
}

/// A burst that flies out fast in the node's xy plane and hangs.
ParticleConfig Splash(SpriteShape shape, int count, ParticleRange size, std::vector<Color> colors) {
    // High starting speed with strong drag makes the burst shoot out and then slow sharply within
    // its short life.
    return {.burst = count,
            .emitter = Emitter::Disc,
            .extents = Vec3(0.8f),
            .lifetime = {0.45f, 0.8f},
            .speed = {7, 16},
            .size = size,
            .spin = {-260, 260},
            .gravity = {0, 0, -7},
            .drag = 4.5f,
            .endScale = 0.25f,
            .colors = std::move(colors),
            .shape = shape};
}

}  // namespace

ParticleConfig MergeDrops() {
    // The colour list is left empty here, so the user of this layer has to fill it.
    return Splash(SpriteShape::Dot, 18, {0.25f, 0.55f}, {});
}
ParticleConfig MergeFlash() {
    return Swell(SpriteShape::Glow, PaleGold, 3.5f, 2.2f, 0.25f);
}
ParticleConfig MergeRing() {
    return Swell(SpriteShape::Ring, PaleGold.WithAlpha(0.8f), 2, 3.2f, 0.35f);
}
ParticleConfig MergeStars() {
    // Gold is listed twice, which gives it two of the three colour entries.
    return Splash(SpriteShape::Star, 10, {0.55f, 1}, {Gold, Gold, PaleGold});
}

ParticleConfig Confetti() {
    return {.burst = 70,
            .emitter = Emitter::Point,
            .direction = {0, 0, 1},
            .spread = 28,
            .lifetime = {2, 3.2f},
            .speed = {14, 42},
            .size = {0.3f, 0.5f},
            .spin = {-500, 500},
            .gravity = {0, -4, -8},
            .drag = 2.2f,
            .fadeOut = 0.2f,
            .colors = {Gold, Color::Hex(0xFF5FA2), Color::Hex(0x6BE04A), Electric, Color::Hex(0xFF9330)},
            .shape = SpriteShape::Square};
}

ParticleConfig DiamondConfetti() {
    // Starting from a copy keeps motion, spread and lifetime equal to Confetti, so both layers fly
    // as one cloud. Fired together they make 70 + 24 = 94 pieces.
    ParticleConfig confetti = Confetti();
    confetti.burst = 24;
    confetti.size = {0.6f, 1.1f};
    confetti.colors = {Electric, Color::White()};
    confetti.shape = SpriteShape::Sparkle;
    return confetti;
}

ParticleConfig Explosion(Color color) {
    // The second colour is 40 percent of the way to white: a red channel of 95 becomes 95 + 0.4 *
    // 160 = 159.
    ParticleConfig explosion = Splash(SpriteShape::Dot, 20, {0.2f, 0.5f}, {color, Lerp(color, Color::White(), 0.4f)});
    // The sphere replaces the disc of Splash, so the burst is no longer confined to a flat
    // emitter.
    explosion.emitter = Emitter::Sphere;
    return explosion;
}

ParticleConfig Sparks(Color color) {
    // Count, speed, drag and both colour shades come from Explosion; only size and sprite differ.
    ParticleConfig sparks = Explosion(color);
    sparks.size = {0.5f, 0.95f};
    sparks.shape = SpriteShape::Sparkle;
    return sparks;
}

ParticleConfig LightningOrb() {
    ParticleConfig orb = Swell(SpriteShape::Glow, Electric.WithAlpha(0.55f), 3, 1.5f, 0.2f);
    // A sprite lives 0.2 s, so at 14 per second about three overlap and the orb glows without
    // gaps. The burst of one from Swell remains.
    orb.rate = 14;
    orb.looping = true;
    orb.followsEmitter = true;
    return orb;
}

ParticleConfig LightningTrail() {
    // Burst, rate and looping are not set here, so they keep the defaults of ParticleConfig unless
    // the user of the trail changes them.
    return {.extents = Vec3(0.6f),
            .lifetime = {0.2f, 0.4f},
            .speed = {2, 5},
            .size = {0.25f, 0.6f},
            .endScale = 0.2f,
            .colors = {Electric, Color::White()},
            .shape = SpriteShape::Sparkle,
            .additive = true};
}

ParticleConfig BeamMotes(float radius, float height) {
    // Speed scales with height and life is at most 1 s, so no mote travels further than 0.9 of the
    // height: for 5.5 that is 4.95. The emitter box is flat, so all motes start at the same level.
    return {.rate = 36,
            .looping = true,
            .emitter = Emitter::Box,
            .extents = {radius, 0, radius},
            .lifetime = {0.8f, 1},
            .speed = {height * 0.5f, height * 0.9f},
            .size = {0.3f, 0.7f},
            .fadeIn = 0.2f,
            .colors = {Color::White(), Color::Hex(0xC8FFE8)},
            .shape = SpriteShape::Sparkle,
            .additive = true};
}

}  // namespace tandix::Effects
