/*
 * Builds the hand-made models by stacking simple shapes, which are placed and painted right after
 * being added. BuildItemModel picks the builder by exact name and passes on the steps per circle,
 * so one description serves the portrait, the full mesh and the light one. Small parts use a fixed
 * low count instead, which is the same in all three.
 */
#include "economy/catalogue/looks/ItemModels.h"

#include "economy/catalogue/looks/Coat.h"
#include "platform/render/MeshBuilder.h"

namespace tandix {
namespace {

constexpr int DetailSegments = 6;
constexpr Vec3 AxisToViewer{90, 0, 0};

Color Paint(std::string_view name) {
    // A name the palette lacks gives white rather than an error.
    return ToColor(ToPixel(PaletteColor(name).value_or(Vec3(1)), 1));
}

/// Adds what `face` builds on the -z side, and the same again on the +z side.
void AddBothFaces(MeshBuilder& model, const MeshBuilder& face) {
    model.Append(face.Data());
    model.Again().Rotate({0, 180, 0});
}

MeshData AlarmClock(int segments) {
    MeshBuilder face(segments);
    face.Cylinder(0.35f, 0.06f, 0.02f).Rotate(AxisToViewer).Move({0, 0, -0.2f}).Paint(Paint("white"));
    face.Segments(DetailSegments);
    face.Capsule(0.03f, 0.3f).Move({0, 0.12f, -0.24f}).Paint(Paint("black"));
    // Moved out first and turned second, so the hand swings about the middle of the dial, not
    // about its own.
    face.Capsule(0.034f, 0.23f).Move({0, 0.085f, -0.24f}).Rotate({0, 0, -115}).Paint(Paint("black"));
    face.Sphere(0.05f).Move({0, 0, -0.25f}).Paint(Paint("red"));
    // There is no mark at the top: the upright hand already reaches y = 0.27 there, next to where
    // one would sit at 0.28.
    for (const Vec2 mark : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, -1)}) {
        face.Sphere(0.032f).Move(Vec3(mark * 0.28f, -0.225f)).Paint(Paint("blue"));
    }

    MeshBuilder clock(segments);
    clock.Cylinder(0.44f, 0.42f, 0.09f).Rotate(AxisToViewer).Paint(Paint("red"));
    AddBothFaces(clock, face);
    // The bells take two thirds of the steps: 12 for the full mesh, 6 for the light one.
    clock.Segments(segments * 2 / 3);
    clock.Lathe({{0, 0}, {0.2f, 0}, {0.2f, 0.05f}, {0.16f, 0.13f}, {0.08f, 0.18f}, {0, 0.19f}});
    clock.Move({0, 0.44f, 0}).Rotate({0, 0, 35}).Paint(Paint("gold"));
    clock.Again().Scale({-1, 1, 1});
    clock.Segments(DetailSegments);
    clock.Capsule(0.04f, 0.22f).Move({0, 0.5f, 0}).Paint(Paint("silver"));
    clock.Capsule(0.06f, 0.26f).Move({0, -0.47f, 0}).Rotate({0, 0, 35}).Paint(Paint("gold"));
    clock.Again().Scale({-1, 1, 1});
    return clock.Data();
}

MeshData LightningBolt(int segments) {
    const std::vector<Vec2> plate{{-0.18f, 0.64f}, {0.4f, 0.64f},   {0.22f, 0.22f},   {0.5f, 0.22f},   {0.5f, 0.1f},
                                  {-0.16f, -0.7f}, {-0.3f, -0.66f}, {-0.16f, -0.18f}, {-0.48f, -0.18f}};
    const std::vector<Vec2> core{{-0.13f, 0.57f},  {0.29f, 0.57f},   {0.11f, 0.15f},  {0.44f, 0.15f},
                                 {-0.21f, -0.63f}, {-0.06f, -0.11f}, {-0.38f, -0.11f}};
    const auto glow = [](const Vec3& point) {
        // The share runs a little past 1, to 1.17 at y = 0.57, where the colour is still in range:
        // green 0.98 and blue 0.33.
        return ToColor(ToPixel(glm::mix(Vec3(1, 0.8f, 0.1f), Vec3(1, 0.95f, 0.3f), point.y + 0.6f), 1));
    };

    MeshBuilder bolt(segments);
    bolt.Extrude(plate, 0.22f, 0.05f).Paint(Paint("orange"));
    bolt.Extrude(core, 0.38f, 0.05f).Paint(glow);
    return bolt.Data();
}

MeshData Billboard(int segments) {
    constexpr float Border = 0.16f;
    constexpr float ScreenRelief = 0.03f;

    MeshBuilder board(segments);
    // The frame is 2 * (0.125 - 0.03) = 0.19 deep and the cream panel 0.24, so the panel stands
    // out by 0.025 on each side and ends 0.005 short of the advert at z = 0.125.
    board.RoundedBox(Vec3(BillboardScreenSize + Border, 2 * (BillboardScreenDepth - ScreenRelief)), 0.07f);
    board.Paint(Paint("purple"));
    board.RoundedBox(Vec3(BillboardScreenSize, 2 * BillboardScreenDepth - 0.01f), 0.02f).Paint(Paint("cream"));
    board.Segments(DetailSegments + 2);
    board.Capsule(0.06f, 0.3f).Move({-0.36f, -0.5f, 0}).Paint(Paint("silver"));
    board.Again().Scale({-1, 1, 1});
    for (const float x : {-0.4f, 0.0f, 0.4f}) board.Sphere(0.075f).Move({x, 0.47f, 0}).Paint(Paint("yellow"));
    return board.Data();
}

}  // namespace

std::optional<MeshData> BuildItemModel(std::string_view name, int segments) {
    if (name == "clock") return AlarmClock(segments);
    if (name == "energy") return LightningBolt(segments);
    if (name == "billboard") return Billboard(segments);
    return std::nullopt;
}

}  // namespace tandix
