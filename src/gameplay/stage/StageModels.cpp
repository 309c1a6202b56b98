/*
 * Builds the meshes of the tray and the match point in code, along with the cloth's texture and a
 * drop shadow. Rims, walls, the funnel and the shadow are lists of contours that `Frame` joins
 * into a surface around a rounded opening. The lid takes another path: its outline is clipped
 * against a shifted copy of itself and then extruded, so its mesh depends on how far it has slid.
 */
#include "gameplay/stage/StageModels.h"

#include <algorithm>
#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace tandix::StageModels {
namespace {

constexpr int CornerSteps = 10;
constexpr float TrayCornerRadius = 0.75f;
constexpr Vec2 HoleSize{2 * LidWidth - 0.06f, 2.26f};
constexpr float HoleCornerRadius = 1.1f;
constexpr float MatchPointRimWidth = 0.42f;
constexpr float LidTop = 0.16f;

constexpr Color GoldTop = Color::Hex(0xF5B834);
constexpr Color GoldSide = Color::Hex(0xE88E18);
constexpr Color GoldFoot = Color::Hex(0xD9690F);

/// One loop of a frame: so far outside the frame's opening, and so high.
struct Contour {
    // Negative values lie inside the opening, as at the bottom of the match point's funnel.
    float outset;
    float y;
    Color color;
};

// Judges the direction by the cross product of the first two points as seen from the origin. The
// outline must therefore surround the origin, and those two points must not be in line with it.
// The points (0, 1), (1, 0) give 0 < 1 and are reversed.
std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    const Vec2 a = outline[0];
    const Vec2 b = outline[1];
    if (a.x * b.y < a.y * b.x) std::ranges::reverse(outline);
    return outline;
}

/// Sweeps the contours, listed from the inside out, around a rounded opening.
MeshData Frame(Vec2 opening, float cornerRadius, const std::vector<Contour>& contours) {
    MeshData mesh;
    for (const Contour& contour : contours) {
        // The opening grows by the outset on both sides and the corner radius by the same amount,
        // which keeps the corners concentric: an opening 2.26 deep with radius 1.1 becomes 3.1
        // deep with radius 1.52 at an outset of 0.42. `CornerSteps` is the same for every contour,
        // since the loops are joined point by point and need equal counts.
        const auto loop = Anticlockwise(
            MeshBuilder::RoundedRectangle(opening + 2 * contour.outset, cornerRadius + contour.outset, CornerSteps));
        const auto first = static_cast<uint32_t>(mesh.vertices.size());
        const auto count = static_cast<uint32_t>(loop.size());
        for (const Vec2 point : loop)
            mesh.vertices.push_back({.position = {point.x, contour.y, point.y}, .color = ToColor32(contour.color)});
        // The first contour has no loop inside it to join to, so it adds vertices but no
        // triangles.
        for (uint32_t i = 0; first > 0 && i < count; ++i) {
            const uint32_t here = first + i;
            const uint32_t next = first + (i + 1) % count;
            // Subtracting `count` gives the matching point of the previous loop. With four points
            // a loop, the last step of the second loop has `here` 7 and `next` 4, and adds the
            // triangles 3, 0, 7 and 0, 4, 7. The remainder in `next` is what closes the loop.
            mesh.indices.insert(mesh.indices.end(), {here - count, next - count, here, next - count, next, here});
        }
    }
    mesh.RecalculateNormals();
    return mesh;
}

/// A rounded golden lip, and the skirt below it.
std::vector<Contour> Lip(float width, float footY) {
    constexpr int Steps = 12;
    constexpr float BaseY = 0.1f;
    std::vector<Contour> contours{{0, -0.1f, GoldFoot}};
    // Runs over a half circle from the inner edge to the outer one. Step 0 is at outset 0 and
    // `BaseY`, step 6 at half the width and `RimHeight`, and step 12 at the full width and `BaseY`
    // again. The colour follows the same rise.
    for (int i = 0; i <= Steps; ++i) {
        const float angle = Pi * static_cast<float>(i) / Steps;
        const float rise = std::sin(angle);
        contours.push_back(
            {width * (1 - std::cos(angle)) / 2, Lerp(BaseY, RimHeight, rise), Lerp(GoldSide, GoldTop, rise)});
    }
    // The skirt drops to 0.1 above the foot, then draws in by 0.08 over the rest.
    contours.push_back({width, footY + 0.1f, GoldFoot});
    contours.push_back({width - 0.08f, footY, GoldFoot});
    return contours;
}

/// The lid's outline, origin at its centre, its straight edge at the seam (-x) and its round end under the rim (+x).
/// Anticlockwise and convex.
std::vector<Vec2> LidOutline(float radius) {
    constexpr int Steps = 12;
    constexpr float Seam = 0.015f;
    constexpr float Half = LidWidth / 2;
    std::vector<Vec2> outline{{Seam - Half, radius}, {Seam - Half, -radius}};
    for (int i = 0; i <= Steps; ++i) {
        const float angle = Pi * static_cast<float>(i) / Steps;
        // The arc goes from -`radius` to +`radius` in y, continuing from the second seam corner,
        // which keeps the outline anticlockwise as the clipping requires. Its furthest point, at
        // step 6, is `Half` + 0.05.
        outline.emplace_back(radius * (std::sin(angle) - 1) + Half + 0.05f, -radius * std::cos(angle));
    }
    return outline;
}

/// The part of the convex, anticlockwise `subject` that lies inside the convex, anticlockwise `clip`.
std::vector<Vec2> ClipConvex(std::vector<Vec2> subject, const std::vector<Vec2>& clip) {
    // Cuts the subject by one edge of `clip` after another and passes what is left to the next
    // edge. The inside is to the left of an anticlockwise edge, and points on the edge count as
    // inside. With no overlap the result is empty.
    for (size_t i = 0; i < clip.size() && !subject.empty(); ++i) {
        const Vec2 a = clip[i];
        const Vec2 edge = clip[(i + 1) % clip.size()] - a;
        const auto inside = [&](Vec2 p) { return edge.x * (p.y - a.y) - edge.y * (p.x - a.x) >= 0; };
        std::vector<Vec2> kept;
        for (size_t j = 0; j < subject.size(); ++j) {
            const Vec2 from = subject[j];
            const Vec2 to = subject[(j + 1) % subject.size()];
            if (inside(from)) kept.push_back(from);
            // The two ends are on different sides here, so `across` cannot be zero. For an edge
            // along +x through the origin, the line from (0, 1) to (0, -3) has `across` -4 and `t`
            // 0.25, which puts the new point at (0, 0).
            if (inside(from) != inside(to)) {
                const float across = edge.x * (to.y - from.y) - edge.y * (to.x - from.x);
                const float t = (edge.y * (from.x - a.x) - edge.x * (from.y - a.y)) / across;
                kept.push_back(from + (to - from) * t);
            }
        }
        subject = std::move(kept);
    }
    return subject;
}

}  // namespace

Material RimMaterial() {
    return {.gloss = 0.45f, .outline = 0.035f};
}

MeshPtr TrayRim(Vec2 floorSize, float floorY) {
    const std::vector<Contour> wall{{0, floorY, Color::Hex(0x1B3F8F)}, {0.01f, 0, Color::Hex(0x3F7BE0)}};
    return MeshBuilder()
        .Append(Frame(floorSize, TrayCornerRadius, wall))
        .Append(Frame(floorSize, TrayCornerRadius, Lip(TrayRimWidth, -0.6f)))
        .Build();
}

MeshPtr TrayFloor(Vec2 floorSize, float floorY) {
    return MeshBuilder()
        .Floor(MeshBuilder::RoundedRectangle(floorSize, TrayCornerRadius, CornerSteps))
        .Move({0, floorY, 0})
        .Build();
}

TexturePtr TrayCloth(Vec2 floorSize) {
    constexpr int Pixels = 256;
    constexpr float QuiltSize = 2;  // world units
    Bitmap cloth(Pixels, Pixels);
    for (int y = 0; y < Pixels; ++y) {
        for (int x = 0; x < Pixels; ++x) {
            // The half added to the pixel indices samples pixel centres, so the range is
            // symmetrical: -0.498 for pixel 0 and 0.498 for pixel 255.
            const Vec2 fromCentre = (Vec2(x, y) + 0.5f) / float(Pixels) - 0.5f;
            const Vec2 place = fromCentre * floorSize;
            const Vec2 toWall = floorSize / 2.0f - glm::abs(place);
            // Darkens the cloth towards the walls. At a wall the factor is about 0.43, it reaches
            // 1 at 1.1 units away, and in a corner the two factors multiply to about 0.18.
            const float open = glm::smoothstep(-0.9f, 1.1f, toWall.x) * glm::smoothstep(-0.9f, 1.1f, toWall.y);
            const Vec2 wave = glm::sin(Vec2(place.x + place.y, place.x - place.y) * Pi / QuiltSize);
            // The product of the two diagonal waves changes sign between neighbouring diamonds.
            // Multiplying by 8 and clamping flattens the diamonds and leaves narrow transitions as
            // seams.
            const float quilt = glm::clamp(wave.x * wave.y * 8, -1.0f, 1.0f);
            const float light = open * (0.92f - glm::dot(fromCentre, fromCentre) * 1.1f + quilt * 0.035f);
            cloth.At(x, y) = ToColor32(Lerp(Color::Hex(0x0F235C), Color::Hex(0x234EA3), light));
        }
    }
    auto texture = std::make_shared<Texture>(std::move(cloth));
    texture->SetName("Table cloth");
    return texture;
}

MeshPtr MatchPointRim() {
    return MeshBuilder().Append(Frame(HoleSize, HoleCornerRadius, Lip(MatchPointRimWidth, -0.45f))).Build();
}

MeshPtr MatchPointHole() {
    const Color depths = Color::Hex(0x0B0724);
    const std::vector<Contour> funnel{{-0.6f, -0.4f, depths}, {0.1f, -0.1f, Color::Hex(0x3A2690)}};
    // The floor is inset by 0.5 on each side and the funnel's inner loop by 0.6, so they overlap
    // by 0.1 and no gap shows between them.
    return MeshBuilder()
        .Append(Frame(HoleSize, HoleCornerRadius, funnel))
        .Floor(MeshBuilder::RoundedRectangle(HoleSize - 1.0f, HoleCornerRadius - 0.5f))
        .Move({0, -0.4f, 0})
        .Paint(depths)
        .Build();
}

// Gives the lid's mesh for a given amount of sliding, or null when too little of it is left to
// draw, so the caller must handle null. `side` scales x, and a negative value mirrors the lid.
MeshPtr MatchPointLid(float side, float slid) {
    constexpr float Thickness = 0.2f;
    constexpr float Bevel = 0.06f;
    const float radius = HoleSize.y / 2 + 0.06f;
    const std::vector<Vec2> outline = LidOutline(radius);

    // What has slid past the lid's closed place has gone under the rim.
    std::vector<Vec2> uncovered = outline;
    // At a slide of 0.5 the copy moves 0.5 towards the seam, so the clipping takes that much off
    // the round end and leaves the seam edge in place. Negative slides count as 0 and show the
    // whole lid.
    for (Vec2& point : uncovered) point.x -= std::max(slid, 0.0f);
    const std::vector<Vec2> shown = ClipConvex(outline, uncovered);
    if (shown.size() < 3) return nullptr;
    float leftmost = shown[0].x, rightmost = shown[0].x;
    for (const Vec2& point : shown) {
        leftmost = std::min(leftmost, point.x);
        rightmost = std::max(rightmost, point.x);
    }
    // A strip narrower than 3 * 0.06 = 0.18 leaves hardly any room between the bevels of its two
    // sides, which take 0.12 together.
    if (rightmost - leftmost < 3 * Bevel) return nullptr;

    const auto shade = [radius](const Vec3& point) {
        return Lerp(Color::Hex(0x4A74E8), Color::Hex(0x2A3FA8), InverseLerp(-radius, radius, point.z));
    };
    return MeshBuilder()
        .Extrude(shown, Thickness, Bevel)
        .Rotate({90, 0, 0})
        .Scale({side, 1, 1})
        .Move({0, LidTop - Thickness / 2, 0})
        .Paint(shade)
        .Build();
}

MeshPtr SlotRing() {
    MeshBuilder ring(40);
    ring.Torus(0.78f, 0.055f).Move({0, LidTop, 0});
    // The star lies 0.02 above the lid's top, so that the two surfaces do not coincide.
    ring.Floor(MeshBuilder::RoundCorners(MeshBuilder::Star(5, 0.46f, 0.24f), 0.08f))
        .Move({0, LidTop + 0.02f, 0})
        .Paint(Color::Hex(0x7A8CEB));
    return ring.Build();
}

void AddDropShadow(Node& parent, Vec2 size) {
    constexpr Color Shade = Color::Hex(0x1A0B4D);
    // The core is 0.6 smaller than `size` on each side and the last contour lies 1.2 outside the
    // core, so the shadow fades out 0.6 beyond `size`. Nothing is drawn within the core itself.
    const Vec2 core = size - 1.2f;
    // Keeps the radius below half the core's depth: a `size.y` of 2.2 gives a core of 1 and a
    // radius of 0.45, and from 3.3 upwards the radius stays at 1. `size.y` has to exceed 1.3 for a
    // positive radius, and `size.x` is not looked at.
    const float cornerRadius = std::min(core.y / 2 - 0.05f, 1.0f);
    const std::vector<Contour> falloff{{0, 0, Shade.WithAlpha(0.55f)},
                                       {0.55f, 0, Shade.WithAlpha(0.4f)},
                                       {0.85f, 0, Shade.WithAlpha(0.12f)},
                                       {1.2f, 0, Shade.WithAlpha(0)}};
    const MeshPtr mesh = MeshBuilder().Append(Frame(core, cornerRadius, falloff)).Move({0.12f, -1.1f, 0.1f}).Build();
    parent.Spawn<MeshRenderer>(
        "Shadow", mesh,
        Material{.blend = Material::Blend::Transparent, .lit = false, .castsShadow = false, .sortOrder = -2});
}

}  // namespace tandix::StageModels
