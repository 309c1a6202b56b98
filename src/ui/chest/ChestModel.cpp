/*
 * Builds the two meshes of the reward chest out of simple shapes, painted in the set of colours
 * that belongs to the chosen chest. Build picks that set and hands it to BuildBase and BuildLid,
 * which share the measurements below so that rims and bands of the two halves line up. Both work
 * around the middle of the chest, and only as its last step does the lid shift to put the hinge at
 * its origin. Nothing is kept between calls.
 */
#include "ui/chest/ChestModel.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace tandix {
namespace {

// Planks are shaded between light and dark. Metal goes on rims, bands, rings, star and shield, and
// gem on the stone of the shield and one jewel of the treasure. The table fills these by position,
// so their order matters.
struct Paints {
    Color light, dark, metal, gem;
};

constexpr Color Gold = Color::Hex(0xFFC531);
constexpr Color Silver = Color::Hex(0xE4EBF7);
constexpr Color Inside = Color::Hex(0x4A2410);

/// In the order of `ChestColor`.
constexpr Paints PaintsByColor[] = {
    {Color::Hex(0xFF5A55), Color::Hex(0xC81E35), Gold, Color::Hex(0x3FD0FF)},
    {Color::Hex(0xB070FF), Color::Hex(0x6C2FD8), Gold, Color::Hex(0xFF5FAE)},
    {Color::Hex(0xA3A9C2), Color::Hex(0x666C8A), Silver, Color::Hex(0x3FA8FF)},
    {Color::Hex(0xFF9A35), Color::Hex(0xDB5A10), Color::Hex(0xFFDE59), Color::Hex(0x4FDB4A)},
    {Color::Hex(0x6FDAFF), Color::Hex(0x2A9BEA), Gold, Color::Hex(0xFF4F6A)},
    {Color::Hex(0x7BDD3C), Color::Hex(0x2E9E22), Gold, Color::Hex(0xB060FF)},
    {Color::Hex(0x3F80FF), Color::Hex(0x1D3FBF), Gold, Color::Hex(0x52F0DA)},
};

constexpr float Width = 0.96f;
constexpr float Depth = 0.64f;
// Taken from the hinge, so that the base ends at the height where the lid turns.
constexpr float Height = ChestModel::Hinge.y;
constexpr float DomeHeight = 0.32f;
constexpr float BandX = 0.31f;
// Negative because the chest faces -z: the front plane lies at -0.32.
constexpr float Front = -Depth / 2;

/// A rounded frame around the top of the base, or the bottom of the lid.
void AddRim(MeshBuilder& mesh, Vec3 center, Color color) {
    mesh.Tube(MeshBuilder::Flat(MeshBuilder::RoundedRectangle({Width, Depth}, 0.07f, 3)), 0.045f, true)
        .Move(center)
        .Paint(color);
}

/// A slice of the lid's vault, `width` along x and standing out by `relief`.
MeshBuilder& AddVault(MeshBuilder& mesh, float width, float relief, float from = 0, float to = Pi) {
    constexpr int Steps = 12;
    // Starting near the axis makes a slice a solid wedge and not a bare shell. For a full vault
    // without relief, the arc then runs from (0.32, 0.02) over the top at (0, 0.34) to (-0.32,
    // 0.02).
    std::vector<Vec2> outline = {{0, 0.01f}};
    for (int step = 0; step <= Steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / Steps);
        outline.emplace_back(std::cos(angle) * (Depth / 2 + relief), 0.02f + std::sin(angle) * (DomeHeight + relief));
    }
    // The quarter turn about y lays the extruded length along the width of the chest.
    return mesh.Extrude(outline, width, 0.02f).Rotate({0, 90, 0});
}

void AddTreasure(MeshBuilder& mesh, const Paints& paints) {
    mesh.Sphere(0.5f).Scale({Width - 0.1f, 0.26f, Depth - 0.1f}).Move({0, Height, 0}).Paint(Color::Hex(0xF2A417));
    constexpr int Coins = 20;
    constexpr float GoldenAngle = 2.39996f;
    for (int i = 0; i < Coins; ++i) {
        // The square root spreads the coins evenly over the disc, where a plain fraction would
        // crowd the middle. It runs from 0.16 for the first coin to 0.99 for the last, so none is
        // placed beyond the radius of 1.
        const float spread = std::sqrt((static_cast<float>(i) + 0.5f) / Coins);
        const Vec2 place = Vec2(std::cos(GoldenAngle * i), std::sin(GoldenAngle * i)) * spread;
        // Coins sink towards the edge to form a mound: the first lies about 0.16 above the top of
        // the base, the last about 0.07.
        mesh.Cylinder(0.07f, 0.026f, 0.01f)
            .Rotate({place.y * 30 - 22, 0, -place.x * 26 + 14 * std::sin(7.0f * i)})
            .Move({place.x * 0.35f, Height + 0.16f - 0.09f * spread * spread, place.y * 0.19f})
            .Paint(Color::Hex(i % 2 ? 0xFFE04D : 0xFFC928));
    }
    mesh.Sphere(0.06f).Move({0.2f, Height + 0.18f, -0.04f}).Paint(paints.gem);
    mesh.Sphere(0.05f).Move({-0.22f, Height + 0.17f, -0.06f}).Paint(Color::Hex(0xFF4F8B));
}

MeshPtr BuildBase(const Paints& paints) {
    constexpr int Planks = 3;
    constexpr float PlankHeight = Height / Planks;
    MeshBuilder mesh(14);
    for (int i = 0; i < Planks; ++i) {
        // Each plank is 0.008 taller than its share of the height, so neighbours overlap and leave
        // no gap. From the bottom up the blend is 0, 1/3 and 2/3.
        mesh.RoundedBox({Width, PlankHeight + 0.008f, Depth}, 0.035f)
            .Move({0, PlankHeight * (static_cast<float>(i) + 0.5f), 0})
            .Paint(Lerp(paints.dark, paints.light, static_cast<float>(i) / Planks));
    }
    AddRim(mesh, {0, Height - 0.03f, 0}, paints.metal);
    AddRim(mesh, {0, 0.04f, 0}, paints.metal);
    for (const float side : {-1.0f, 1.0f}) {
        mesh.RoundedBox({0.13f, Height - 0.04f, Depth + 0.05f}, 0.02f)
            .Move({side * BandX, Height / 2, 0})
            .Paint(paints.metal);
        // The band is 0.05 deeper than the planks, which puts its front face 0.025 before them,
        // just where the rivets are centred.
        for (const float y : {0.16f, 0.31f}) mesh.Sphere(0.027f).Move({side * BandX, y, Front - 0.025f}).Paint(Silver);
        mesh.Torus(0.085f, 0.024f)
            .Rotate({0, 0, 90 + side * 14})
            .Move({side * (Width / 2 + 0.04f), 0.24f, 0})
            .Paint(paints.metal);
    }
    AddTreasure(mesh, paints);
    return mesh.Build();
}

MeshPtr BuildLid(const Paints& paints) {
    constexpr int Planks = 5;
    MeshBuilder mesh(14);
    for (int i = 0; i < Planks; ++i) {
        const float from = Pi * static_cast<float>(i) / Planks;
        // Slices 0, 2 and 4 take the darker shade, so the front and back edges of the lid match.
        AddVault(mesh, Width, 0, from, from + Pi / Planks).Paint(Lerp(paints.light, paints.dark, i % 2 ? 0 : 0.3f));
    }
    mesh.RoundedBox({Width - 0.04f, 0.04f, Depth - 0.04f}, 0.015f)
        .Move({0, 0.015f, 0})
        .Paint(Lerp(paints.dark, Inside, 0.55f));
    mesh.Extrude(MeshBuilder::RoundCorners(MeshBuilder::Star(5, 0.17f, 0.085f), 0.02f), 0.04f, 0.012f)
        .Rotate({-90, 0, 0})
        .Move({0, -0.005f, -0.04f})
        .Paint(paints.metal);
    AddRim(mesh, {0, 0.05f, 0}, paints.metal);
    for (const float side : {-1.0f, 1.0f}) {
        AddVault(mesh, 0.13f, 0.03f).Move({side * BandX, 0, 0}).Paint(paints.metal);
        for (const float angle : {0.55f, 1.1f}) {
            // The same curve as the band, relief included, so the rivets sit on its surface. Front
            // being negative keeps them on the front half: an angle of 0.55 gives a height of
            // about 0.20 and a z of about -0.30.
            const Vec3 place{side * BandX, 0.02f + std::sin(angle) * (DomeHeight + 0.03f),
                             std::cos(angle) * (Front - 0.03f)};
            mesh.Sphere(0.027f).Move(place).Paint(Silver);
        }
    }

    const std::vector<Vec2> shield = {{-0.14f, 0.14f}, {0.14f, 0.14f}, {0.14f, -0.08f}, {0, -0.2f}, {-0.14f, -0.08f}};
    mesh.Extrude(MeshBuilder::RoundCorners(shield, 0.05f), 0.08f, 0.025f)
        .Move({0, 0, Front - 0.05f})
        .Paint(paints.metal);
    mesh.Sphere(0.085f).Scale({1, 1.1f, 0.6f}).Move({0, -0.005f, Front - 0.095f}).Paint(paints.gem);
    // Appended to a fresh builder, the finished lid is one piece that a single move can shift.
    // Every part above can therefore be placed in the same x and z as the base.
    return MeshBuilder().Append(mesh.Data()).Move({0, 0, -ChestModel::Hinge.z}).Build();
}

}  // namespace

ChestModel ChestModel::Build(ChestColor color) {
    // As an unsigned index a negative value becomes huge, so the one comparison turns away values
    // off either end of the table.
    const auto index = static_cast<size_t>(color);
    if (index >= std::size(PaintsByColor)) return {};
    return {BuildBase(PaintsByColor[index]), BuildLid(PaintsByColor[index])};
}

}  // namespace tandix
