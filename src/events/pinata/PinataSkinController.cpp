/*
 * Throws the parts of a pinata's model apart and puts them back. Scatter and ResetPosition both
 * call GrabPositions first, which records a rest and a direction per part before anything has
 * moved. Poses are then computed from those records, not from the last pose, so progress may jump
 * or run backwards.
 */
#include "events/pinata/PinataSkinController.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace tandix {
namespace {

void SetAlpha(Node& part, float alpha) {
    if (auto* renderer = part.Find<MeshRenderer>()) {
        renderer->material.tint = renderer->material.tint.WithAlpha(alpha);
        renderer->material.blend = alpha < 1 ? Material::Blend::Transparent : Material::Blend::Opaque;
    }
}

}  // namespace

void PinataSkinController::GrabPositions() {
    // Recorded once only: a second pass would take scattered places for rests. Children added
    // later are not picked up.
    if (!_positions.empty()) return;
    int i = 0;
    for (const auto& child : GetNode().Children()) {
        _bodyParts.emplace_back(child.get());
        _positions.push_back(child->LocalPosition() * Vec3(1, 1, 0));
        // Outwards from the middle, a little up, each part its own way.
        const float spread = static_cast<float>(i++) * 2.39996f;
        // Part 0 flies along (1, 0.5, 0), part 1 along about (-0.74, 0.91, -0.32). A child without
        // a mesh goes straight up.
        Vec3 out = child->Find<MeshRenderer>() && child->Find<MeshRenderer>()->mesh
                       ? Vec3(std::cos(spread), std::sin(spread) * 0.6f + 0.5f, std::sin(spread * 1.7f) * 0.4f)
                       : Vec3(0, 1, 0);
        _directions.push_back(out);
    }
}

void PinataSkinController::ResetPosition() {
    GrabPositions();
    for (size_t i = 0; i < _bodyParts.size(); ++i) {
        Node* part = _bodyParts[i];
        if (!part) continue;
        part->SetLocalPosition(_positions[i]);
        part->SetLocalRotation(NoRotation);
        part->SetLocalScale(1);
        SetAlpha(*part, 1);
    }
}

void PinataSkinController::Scatter(float progress) {
    GrabPositions();
    const float t = Clamp01(progress);
    // At t = 0.5 fly is already 0.75, while the fall has covered only a quarter of its 2.2.
    const float fly = 1 - (1 - t) * (1 - t);
    for (size_t i = 0; i < _bodyParts.size(); ++i) {
        Node* part = _bodyParts[i];
        if (!part) continue;
        // Out fast, then falling.
        const Vec3 d = _directions[i];
        part->SetLocalPosition(_positions[i] + d * (1.6f * fly) + Vec3(0, -2.2f * t * t, 0));
        part->SetLocalEuler(Vec3(d.z * 200, d.x * 90, d.x * 260) * t);
        // Opaque up to t = 0.55, then fading: half gone at 0.775, invisible at 1.
        SetAlpha(*part, 1 - Clamp01((t - 0.55f) / 0.45f));
    }
}

void BroomHitHaptic::HideParticles() {
    if (_impactParticle) _impactParticle->SetActive(true);
}

void BroomHitHaptic::ResetParticles() {
    if (_impactParticle) _impactParticle->SetActive(false);
}

}  // namespace tandix
