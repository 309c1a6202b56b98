/*
 * Builds the hanging pinata as one node tree: a rope and a body under the root, and under the body
 * one model per pinata with its skin, impact burst and animator. MakePinataRope collects pointers
 * to these into Parts and hands them to the controller last, once the tree is complete. The swing
 * moves the body while the animation states write to the model node below it, so neither
 * overwrites the other.
 */
#include "events/pinata/PinataRopeTemplate.h"

#include <cmath>

#include "events/pinata/PinataModels.h"
#include "events/pinata/PinataRopeController.h"
#include "events/pinata/PinataSkinController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Rope.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Animator.h"

namespace tandix {
namespace {

const std::vector<Color> PaperColors = {Color::Hex(0xFF4F9A), Color::Hex(0xFFB020), Color::Hex(0x3CCFCF),
                                        Color::Hex(0xA45CFF), Color::Hex(0xFFE14D), Color::Hex(0x56D364)};

/// Scraps of crepe paper knocked off by a hit.
ParticleConfig PaperScraps(int count) {
    return {.burst = count,
            .duration = 0.1f,
            .emitter = ParticleConfig::Emitter::Sphere,
            .extents = Vec3(0.3f),
            .lifetime = {0.7f, 1.2f},
            .speed = {1.5f, 3.5f},
            .size = {0.07f, 0.13f},
            .spin = {-400, 400},
            .gravity = {0, -7, 0},
            .drag = 1.2f,
            .fadeOut = 0.3f,
            .colors = PaperColors,
            .shape = SpriteShape::Square};
}

/// The glitter round a pinata that is about to break.
ParticleConfig Glitter() {
    // At 16 a second and 0.5 to 0.9 seconds of life, about 8 to 14 sparkles are alight at once.
    // They follow the emitter because it hangs on the swinging body.
    return {.rate = 16,
            .duration = 1,
            .looping = true,
            .emitter = ParticleConfig::Emitter::Sphere,
            .extents = Vec3(0.55f),
            .lifetime = {0.5f, 0.9f},
            .speed = {0.1f, 0.4f},
            .size = {0.12f, 0.22f},
            .endScale = 0.2f,
            .fadeIn = 0.2f,
            .colors = {Color::Hex(0xFFF3A0), Color::White(), Color::Hex(0xFFD23F)},
            .shape = SpriteShape::Sparkle,
            .additive = true,
            .followsEmitter = true};
}

/// What bursts out when it breaks: candies and paper everywhere.
ParticleConfig Candies() {
    // Starts from the scraps, so colours, shape, fade and emitter carry over; a change there
    // changes this burst too.
    ParticleConfig burst = PaperScraps(140);
    burst.speed = {3, 7};
    burst.size = {0.08f, 0.2f};
    burst.lifetime = {1.2f, 2};
    burst.gravity = {0, -9, 0};
    burst.drag = 0.6f;
    return burst;
}

// A wobble that dies out, for t from 0 to 1. It is 0 at both ends, so a hit that uses it starts
// and ends in the rest pose. With 2.5 wobbles the first peak is near t = 0.1: sin(pi / 2) * 0.9 *
// 0.9 = 0.81.
float Decay(float t, float wobbles) {
    return std::sin(t * wobbles * 2 * Pi) * (1 - t) * (1 - t);
}

/// The named states of one pinata's model; each plays on the model's own node, over the body's swing.
void AddStates(Node& visual, PinataSkinController& skin) {
    Node* node = &visual;
    auto& animator = visual.Add<Animator>();
    animator.AddState("Idle", {.duration = 2.4f,
                               .pose =
                                   [node](float t) {
                                       // Breath is 0 at both ends of the loop, so it repeats
                                       // without a jump; the yaw sways between -28 and -16
                                       // degrees.
                                       const float breath = std::sin(t * 2 * Pi);
                                       node->SetLocalScale({1 + 0.015f * breath, 1 - 0.015f * breath, 1});
                                       node->SetLocalEuler({0, -22 + 6 * breath, 0});
                                   },
                               .loops = true});
    // A tap: squashed sideways and rocking.
    animator.AddState("Hit1", {.duration = 0.5f,
                               .pose =
                                   [node](float t) {
                                       const float e = Decay(t, 2.5f);
                                       node->SetLocalScale({1 + 0.16f * e, 1 - 0.13f * e, 1 + 0.08f * e});
                                       node->SetLocalEuler({0, -22, 14 * e});
                                   },
                               .next = "Idle"});
    // A tap: stretched and spun half round and back.
    animator.AddState("Hit2", {.duration = 0.55f,
                               .pose =
                                   [node](float t) {
                                       const float e = Decay(t, 2);
                                       node->SetLocalScale({1 - 0.1f * e, 1 + 0.14f * e, 1 - 0.1f * e});
                                       // The yaw leaves -22, passes 13 at t = 0.5 and is back at
                                       // -22 at the end, where Idle takes over.
                                       node->SetLocalEuler({0, -22 + 70 * std::sin(t * Pi) * (1 - t), -9 * e});
                                   },
                               .next = "Idle"});
    // A broom blow: a hard jolt, the parts starting to come loose, and a crack of light.
    animator.AddState("StartBreak", {.duration = 0.45f,
                                     .pose =
                                         [node, &skin](float t) {
                                             const float e = Decay(t, 4);
                                             node->SetLocalScale({1 + 0.22f * e, 1 - 0.18f * e, 1 + 0.1f * e});
                                             node->SetLocalEuler({0, -22, 20 * e});
                                             // Decay swings below zero and Scatter clamps that to
                                             // 0, so abs opens the parts on both halves of each
                                             // wobble. At the end e is 0, which leaves them at
                                             // rest.
                                             skin.Scatter(0.03f * std::abs(e));
                                         },
                                     .next = "Idle"});
    // Burst open: the parts fly apart, fall and fade. The last pose holds until the pinata is shown whole again.
    animator.AddState("Break", {.duration = 1.3f, .pose = [node, &skin](float t) {
                                    // Swells to 1.25 in the first eighth, about 0.16 seconds, then
                                    // holds. The rotation is not written, so the model keeps the
                                    // yaw it had.
                                    node->SetLocalScale(Vec3(1 + 0.25f * std::min(t * 8, 1.0f)));
                                    skin.Scatter(t);
                                }});
    animator.Play("Idle");
}

}  // namespace

Node& MakePinataRope(Node& parent) {
    Node& root = parent.AddChild("PinataRope");
    auto& rope = root.Spawn<Rope>("Rope", Rope::Settings{});

    Node& bodyNode = root.AddChild("Body");
    auto& body = bodyNode.Add<Rigidbody>(Shape::Sphere(0.45f), 1.0f);
    body.SetColliderEnabled(false);
    body.SetDamping(0.08f, 0.5f);
    // Swings in the plane facing the view and turns only about z, the axis that Tilt measures.
    body.SetConstraints({.position = {false, false, true}, .rotation = {true, true, false}});
    // Tied at the models' loop instead of the body's middle, so a pull from the rope also turns
    // the body.
    rope.Tie(body, {0, pinata_models::LoopHeight, 0});

    PinataRopeController::Parts parts{.rope = &rope, .body = &body};
    for (int i = 0; i < pinata_models::Count; ++i) {
        Node& visual = pinata_models::Build(bodyNode, i);
        auto& skin = visual.Add<PinataSkinController>();
        // Impact is a child of the model, so PinataSkinController counts it among the parts; it
        // has to be here before the skin's first use, which records the children.
        Node& impact = visual.AddChild("Impact");
        impact.Add<ParticleSystem>(PaperScraps(18));
        impact.SetActive(false);
        visual.Add<BroomHitHaptic>(&impact);
        AddStates(visual, skin);
        parts.visuals.push_back(&visual);
    }
    parts.hitParticle = &bodyNode.Spawn<ParticleSystem>("Hit", PaperScraps(22));
    parts.breakStateParticle = &bodyNode.Spawn<ParticleSystem>("Glitter", Glitter());
    // Hangs on the root, unlike the hit and the glitter, so it does not swing or turn with the
    // body.
    parts.breakBurst = &root.Spawn<ParticleSystem>("Burst", Candies());
    root.Add<PinataRopeController>(std::move(parts));
    return root;
}

Node& MakePinataEffectSamples(Node& parent) {
    Node& samples = parent.AddChild("EffectSamples");
    samples.Spawn<ParticleSystem>("Paper", PaperScraps(1)).Emit(2);
    samples.Spawn<ParticleSystem>("Glitter", Glitter()).Emit(2);
    // A part of a breaking pinata is lit, untextured and see-through while it fades.
    samples.AddChild("Fading").Add<MeshRenderer>(
        MeshBuilder(8).Sphere(0.2f).Paint(Color::White()).Build(),
        Material{.tint = Color::White().WithAlpha(0.5f), .blend = Material::Blend::Transparent, .castsShadow = false});
    return samples;
}

}  // namespace tandix
