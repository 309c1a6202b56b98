/*
 * Generates the horseshoe mesh in code and builds the small node tree around it. Model and poles
 * hang under a tilted pivot, while the parent for collected items sits beside that pivot, so the
 * items travel with the magnet without taking on its tilt.
 */
#include "gameplay/boosters/MagnetItem.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace tandix {
namespace {

constexpr float BendRadius = 1.55f;
constexpr float HalfArmWidth = 0.66f;
constexpr float PoleY = -1.55f;
constexpr float Tilt = 42;  // degrees; less than the camera's, so that its thickness shows

/// Upright in the xy plane, poles down.
MeshPtr Horseshoe() {
    constexpr int Steps = 20;
    std::vector<Vec2> outline;
    // One closed outline in two passes. Side 1 draws the outer edge, radius 1.55 + 0.66 = 2.21,
    // from right to left; side -1 draws the inner edge, radius 0.89, from left to right. Each pass
    // starts where the other ended its sweep, so the arms do not cross.
    for (const float side : {1.0f, -1.0f}) {
        const float radius = BendRadius + side * HalfArmWidth;
        outline.emplace_back(side * radius, PoleY + 0.2f);
        for (int i = 0; i <= Steps; ++i) {
            const float angle = Pi * static_cast<float>(i) / Steps;
            outline.emplace_back(side * radius * std::cos(angle), radius * std::sin(angle) + 0.3f);
        }
        outline.emplace_back(-side * radius, PoleY + 0.2f);
    }
    const auto red = [](const Vec3& point) {
        return Lerp(Color::Hex(0xE01F33), Color::Hex(0xFF5A55), InverseLerp(PoleY, 2.4f, point.y));
    };
    MeshBuilder magnet(28);
    magnet.Extrude(outline, 1.1f, 0.3f).Paint(red);
    magnet.RoundedBox({1.44f, 1.1f, 1.22f}, 0.22f).Move({-BendRadius, PoleY, 0}).Paint(Color::Hex(0xE9F1FF));
    // The move counts from the first tip: -1.55 + 3.1 puts the second at x = 1.55.
    magnet.Again().Move({2 * BendRadius, 0, 0});

    std::vector<Vec3> gleam;
    for (float degrees = 105; degrees <= 165; degrees += 10)
        gleam.emplace_back(1.75f * std::cos(glm::radians(degrees)), 1.75f * std::sin(glm::radians(degrees)) + 0.3f,
                           -0.5f);
    magnet.Tube(gleam, 0.11f).Paint(Color::Hex(0xFFC9C4));
    return magnet.Build();
}

}  // namespace

void MagnetItem::OnAttached() {
    Node& pivot = GetNode().AddChild("Pivot");
    pivot.SetLocalEuler({Tilt, 0, 0});
    pivot.AddChild("Model").Add<MeshRenderer>(Horseshoe(), Material{.outline = 0.05f});

    const auto addPole = [&pivot](float x) {
        Node& pole = pivot.AddChild("Pole");
        // The tips are centred on PoleY and 1.1 high, so this point lies 0.55 below their lower
        // edge.
        pole.SetLocalPosition({x, PoleY - 1.1f, -0.2f});
        return &pole;
    };
    LeftCollectTransform = addPole(-BendRadius);
    RightCollectTransform = addPole(BendRadius);
    CollectItemsParentTransform = &GetNode().AddChild("Items");
}

}  // namespace tandix
