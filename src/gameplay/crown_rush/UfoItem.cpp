/*
 * Builds the saucer from generated meshes and animates its rocking and its beam. The tier picks
 * colours, lamp count and size through a livery, and OnAttached assembles the nodes and fills the
 * pointers that other code uses. From then on OnUpdate eases the rocking in and out, while
 * ShowBeam and HideBeam drive the light cone and the motes together.
 */
#include "gameplay/crown_rush/UfoItem.h"

#include <cmath>

#include "gameplay/effects/MeshRotater.h"
#include "gameplay/effects/Particles.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace tandix {
namespace {

constexpr float BeamLength = 6.5f;
constexpr float BeamFadeSeconds = 0.4f;
constexpr Color BeamColor = Color::Hex(0x8CFFD2);
constexpr Color Steel = Color::Hex(0xDCE4F7);
constexpr Color Gold = Color::Hex(0xFFC83D);

struct Livery {
    Color hull;
    Color trim;
    int lamps;
    float scale;
};

Livery LiveryOf(CrownRushTiers tier) {
    switch (tier) {
        case CrownRushTiers::Tier3: return {Gold, Color::Hex(0xFF4F6D), 12, 1.3f};
        case CrownRushTiers::Tier2: return {Color::Hex(0xC56BFF), Gold, 10, 1.15f};
        // Tier1 and any value without its own case get the smallest, blue saucer.
        default: return {Color::Hex(0x4FB4FF), Steel, 8, 1};
    }
}

MeshPtr Saucer(const Livery& livery) {
    MeshBuilder ufo(40);
    ufo.Lathe({{0, -0.7f}, {1, -0.68f}, {1.9f, -0.42f}, {2.55f, -0.08f}}).Paint(Color::Hex(0x7C86B8));
    ufo.Lathe({{2.55f, 0}, {2.35f, 0.24f}, {1.9f, 0.48f}, {1.3f, 0.64f}, {0, 0.66f}}).Paint(livery.hull);
    ufo.Torus(2.55f, 0.17f).Paint(livery.trim);
    ufo.Torus(1.25f, 0.14f).Move({0, 0.66f, 0}).Paint(livery.trim);

    // The pilot, who looks towards -z.
    const Color skin = Color::Hex(0x6BE04A);
    ufo.Segments(20).Sphere(0.68f).Scale({1.1f, 0.95f, 1}).Move({0, 1.08f, 0}).Paint(skin);
    for (const float side : {-1.0f, 1.0f}) {
        ufo.Sphere(0.23f).Move({side * 0.28f, 1.27f, -0.47f}).Paint(Color::White());
        ufo.Sphere(0.12f).Move({side * 0.27f, 1.33f, -0.62f}).Paint(Color::Hex(0x1C1440));
        ufo.Tube({{side * 0.25f, 1.6f, 0}, {side * 0.45f, 1.9f, 0.05f}}, 0.05f).Paint(skin);
        ufo.Sphere(0.11f).Move({side * 0.45f, 1.9f, 0.05f}).Paint(skin);
    }
    ufo.Tube(MeshBuilder::Spline({{-0.2f, 1, -0.66f}, {0, 0.92f, -0.68f}, {0.2f, 1, -0.66f}}), 0.035f)
        .Paint(Color::Hex(0x1C1440));
    return ufo.Build();
}

MeshPtr Lamps(int count) {
    MeshBuilder lamps(12);
    for (int i = 0; i < count; ++i) {
        // Lamps are spread evenly around the rim: 8 of them stand 45 degrees apart. The liveries
        // use even counts, so the two alternating colours also differ where the ring closes.
        lamps.Sphere(0.2f)
            .Move({1.95f, 0.46f, 0})
            .Rotate({0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0});
        lamps.Paint(Color::Hex(i % 2 == 0 ? 0xFFF7A8 : 0x8CFFD2));
    }
    return lamps.Build();
}

MeshPtr Beam() {
    const auto fade = [](const Vec3& point) {
        // The cone is transparent at its wide lower end and opaque from y -2.5: at y -4.5, halfway
        // between -6.5 and -2.5, the alpha is 0.5.
        return Color::White().WithAlpha(InverseLerp(-BeamLength, -2.5f, point.y));
    };
    return MeshBuilder(36).Lathe({{4.6f, -BeamLength}, {2.3f, -2.5f}, {1.1f, -0.6f}}).Paint(fade).Build();
}

}  // namespace

// The node pointers are null until this has run, so ShowBeam, HideBeam and OnUpdate depend on it.
void UfoItem::OnAttached() {
    using enum Material::Blend;
    const Livery livery = LiveryOf(_tier);
    _hull = &GetNode().AddChild("Hull");
    // Only the hull node is scaled. The dome and lamps below it grow with the tier, while the
    // beam, motes and collected items are its siblings and keep their size.
    _hull->SetLocalScale(livery.scale);
    _hull->Add<MeshRenderer>(Saucer(livery), Material{.tint = Color::Hex(0xF0F0F0), .outline = 0.035f});
    _hull->Spawn<MeshRenderer>("Dome", MeshBuilder(32).Sphere(1.25f).Scale({1, 1.15f, 1}).Move({0, 0.7f, 0}).Build(),
                               Material{.tint = Color::Hex(0xA8ECFF, 0.3f), .blend = Transparent, .gloss = 2.5f});

    Node& lamps = _hull->AddChild("Lamps");
    lamps.Add<MeshRenderer>(Lamps(livery.lamps), Material{.emission = Color::Hex(0x404040)});
    auto& rotater = lamps.Add<MeshRotater>();
    rotater.SetRotationSpeed(140);
    rotater.StartMeshRotate();

    // The tint starts with zero alpha, so the beam exists but is invisible until ShowBeam fades it
    // in.
    BeamUpParticleSystemRenderer = &GetNode().Spawn<MeshRenderer>(
        "Beam", Beam(), Material{.tint = BeamColor.WithAlpha(0), .blend = Additive, .lit = false, .doubleSided = true});
    BeamUpParticleSystem = &GetNode().Spawn<ParticleSystem>("Motes", Effects::BeamMotes(2, BeamLength - 1));
    BeamUpParticleSystem->hiddenByMeshes = true;
    // The motes start at y -5.5, one unit above the lower end of the beam, and their configured
    // height of 5.5 reaches up to the UFO's origin.
    BeamUpParticleSystem->GetNode().SetLocalPosition({0, 1 - BeamLength, 0});

    CollectTransform = &GetNode().AddChild("Hatch");
    // Low enough in the beam for the camera to see it under the saucer's rim.
    CollectTransform->SetLocalPosition({0, -2.3f * livery.scale, 0});
    CollectItemsParentTransform = &GetNode().AddChild("Items");
}

void UfoItem::OnUpdate() {
    // The strength moves by 4 per second, so rocking takes a quarter of a second to build up or
    // die down and never snaps.
    _stagger = Clamp01(_stagger + (_shouldStagger ? 4.0f : -4.0f) * Time::Delta());
    // The angle is wrapped to one turn before it is narrowed to float, which keeps the motion
    // smooth however long the clock has run.
    const auto phase = static_cast<float>(std::fmod(Time::Now() * 7, 2 * Pi));
    _hull->SetLocalEuler(Vec3(3 * std::cos(phase), 0, 6 * std::sin(phase)) * _stagger);
}

Tween UfoItem::FadeBeam(float alpha) {
    float& current = BeamUpParticleSystemRenderer->material.tint.a;
    // The fade starts from the present alpha, so reversing a fade midway causes no jump. The
    // callback writes through a reference into the renderer's material, so the renderer has to
    // outlive the animation.
    return Animate(current, alpha, BeamFadeSeconds, [&current](float value) { current = value; });
}

void UfoItem::ShowBeam() {
    // The delay equals one fade length, and the motes begin with the fade rather than with the
    // call.
    FadeBeam(0.5f).Delay(BeamFadeSeconds).OnStart(BeamUpParticleSystem, &ParticleSystem::Play);
}

void UfoItem::HideBeam() {
    BeamUpParticleSystem->Stop();
    FadeBeam(0);
}

}  // namespace tandix
