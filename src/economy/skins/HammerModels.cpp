/*
 * Builds the hammer models in code, from simple solids. BuildHammerModel finds the function for a
 * name in Models and hands it a MeshBuilder, to which the function adds its solids one after
 * another. Move, Rotate, Scale and Paint act on the solid added last and in the order written, so
 * swapping a Rotate and a Move puts the part elsewhere. The models share one frame: the shaft runs
 * along y, the head lies along x around HeadY, and its faces look along z. The shared parts rely
 * on that frame, and so do the colour functions, which work from positions.
 */
#include "economy/skins/HammerModels.h"

#include <cmath>

#include "platform/render/MeshBuilder.h"

namespace tandix {
namespace {

// The segment count is the only difference between the two levels of detail: the same functions
// add the same solids for both.
constexpr int HighPolySegments = 28;
constexpr int LowPolySegments = 10;

constexpr float HeadY = 0.26f;
constexpr Vec3 Head{0, HeadY, 0};
// Solids are made standing along y. This lays them along x, with their upper end towards -x;
// negated, it points that end towards +x.
constexpr Vec3 AlongX{0, 0, 90};  // turns a solid's axis
constexpr Vec3 AlongZ{90, 0, 0};
// Used as a factor to place or turn mirrored pairs, along x for the ends of a head and along z for
// its faces.
constexpr float Sides[] = {-1, 1};

constexpr Color White = Color::Hex(0xFFFBF2);
constexpr Color Ink = Color::Hex(0x2B2150);
constexpr Color Wood = Color::Hex(0xE0A35C);
constexpr Color DarkWood = Color::Hex(0x8F5328);
constexpr Color Steel = Color::Hex(0xB4C6DE);
constexpr Color Gold = Color::Hex(0xFFC629);
constexpr Color Red = Color::Hex(0xF03A47);
constexpr Color Orange = Color::Hex(0xFF8C1E);
constexpr Color Green = Color::Hex(0x4CC24A);
constexpr Color Blue = Color::Hex(0x2F8FF0);
constexpr Color Ice = Color::Hex(0x9BE9FF);
constexpr Color Purple = Color::Hex(0x8A48F0);
constexpr Color Pink = Color::Hex(0xFF7DBE);

// --- Shared parts ---

void Shaft(MeshBuilder& b, Color color, float radius = 0.05f) {
    // Centred at -0.1 with a length of 0.8, it reaches at least y = 0.3, past the middle of the
    // head, so no gap shows between the two.
    b.Capsule(radius, 0.8f).Move({0, -0.1f, 0}).Paint(color);
}

void Grip(MeshBuilder& b, Color color) {
    // The rings are 0.07 high but only 0.066 apart, so they overlap slightly and the shaft does
    // not show between them.
    for (int i = 0; i < 4; ++i) b.Cylinder(0.068f, 0.07f, 0.028f).Move({0, -0.44f + 0.066f * i, 0}).Paint(color);
}

void Pommel(MeshBuilder& b, Color color) {
    b.Sphere(0.082f).Move({0, -0.47f, 0}).Paint(color);
}

/// A ribbon wound up the shaft.
void Spiral(MeshBuilder& b, Color color) {
    // The path has a radius of 0.036 and the tube one of 0.024, so the ribbon reaches 0.06 and
    // stands 0.01 out of a shaft of the default radius. It climbs from y = -0.46 to 0.164 in about
    // four and a half turns.
    std::vector<Vec3> path;
    for (int i = 0; i <= 48; ++i)
        path.emplace_back(0.036f * std::cos(i * 0.6f), -0.46f + i * 0.013f, 0.036f * std::sin(i * 0.6f));
    b.Tube(path, 0.024f).Paint(color);
}

void Barrel(MeshBuilder& b, float radius, float length, Color color) {
    b.Cylinder(radius, length, 0.045f).Rotate(AlongX).Move(Head).Paint(color);
}

/// One round the head at each side, `x` from its middle.
void Hoops(MeshBuilder& b, float x, float radius, float width, Color color) {
    for (const float side : Sides) {
        // The third argument is kept below half the width, so that thin hoops work too: a width of
        // 0.03 gives 0.012, while 0.12 is capped at 0.04.
        b.Cylinder(radius, width, std::min(width * 0.4f, 0.04f)).Rotate(AlongX).Move({side * x, HeadY, 0}).Paint(color);
    }
}

/// A flat shape that shows on both faces of a head `depth` thick.
void Emblem(MeshBuilder& b, const std::vector<Vec2>& outline, float depth, Color color) {
    // The extra 0.05 leaves 0.025 standing out of each face; at exactly the depth of the head, the
    // shape would lie flush with its surface.
    b.Extrude(outline, depth + 0.05f, 0.012f).Move(Head).Paint(color);
}

void Eyes(MeshBuilder& b, Vec3 at, float radius) {
    for (const float side : Sides) {
        b.Sphere(radius).Move({at.x, at.y, side * at.z}).Paint(White);
        // The pupil's centre sits 0.65 radius further out and its own radius is 0.55, so it ends
        // 0.2 radius in front of the white and is not buried in it.
        b.Sphere(radius * 0.55f).Move({at.x, at.y, side * (at.z + radius * 0.65f)}).Paint(Ink);
    }
}

/// The `i`th of `count` directions spread evenly over a sphere, from the top down.
Vec3 Scattered(int i, int count) {
    // Equal steps in y cut a sphere into bands of equal area, and turning by the golden angle,
    // about 2.4 radians, keeps neighbours from lining up. The half step keeps points off the
    // poles: for 0 of 32, y is 1 - 1 / 32. The root below then gives the vector a length of 1.
    const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const float angle = static_cast<float>(i) * 2.39996f;
    return Vec3(std::cos(angle), 0, std::sin(angle)) * std::sqrt(1 - y * y) + Vec3(0, y, 0);
}

// --- Common ---

void Trusty(MeshBuilder& b) {
    Shaft(b, Wood);
    Grip(b, Red);
    b.RoundedBox({0.26f, 0.22f, 0.19f}, 0.05f).Move({0, 0.3f, 0}).Paint(Steel);
    b.Cylinder(0.075f, 0.16f).Rotate(AlongX).Move({-0.18f, 0.3f, 0}).Paint(Steel);
    b.Cylinder(0.13f, 0.13f, 0.035f).Rotate(AlongX).Move({-0.29f, 0.3f, 0}).Paint(Color::Hex(0xDCE8F7));
    for (const float side : Sides) {
        // One prong of the claw, made twice and set 0.04 to either side of the middle. The second
        // list holds the tube's radius at each point, which narrows from 0.065 to 0.014 at the
        // tip.
        b.Tube({{0.08f, 0.33f, 0}, {0.2f, 0.33f, 0}, {0.31f, 0.27f, 0}, {0.38f, 0.15f, 0}},
               {0.065f, 0.06f, 0.042f, 0.014f})
            .Move({0, 0, side * 0.04f})
            .Paint(Steel);
    }
}

void Mallet(MeshBuilder& b) {
    Shaft(b, DarkWood);
    Pommel(b, DarkWood);
    Barrel(b, 0.2f, 0.62f, Wood);
    Hoops(b, 0.2f, 0.212f, 0.06f, Color::Hex(0x7D8BA6));
}

void Squeaky(MeshBuilder& b) {
    Shaft(b, Gold, 0.055f);
    Pommel(b, Blue);
    Barrel(b, 0.16f, 0.22f, Gold);
    // The hoops are 0.08 apart and 0.085 wide, so they run into one another like bellows. The
    // innermost also covers the end of the barrel at 0.11.
    for (const float x : {0.14f, 0.22f, 0.3f}) Hoops(b, x, 0.195f, 0.085f, Red);
}

void Pencil(MeshBuilder& b) {
    b.Cylinder(0.065f, 0.48f).Move({0, -0.1f, 0}).Paint(Gold);
    // Its wide end has the body's radius of 0.065 and overlaps it by 0.005, so the sharpened part
    // continues the pencil without a step.
    b.Cone(0.022f, 0.065f, 0.13f).Move({0, -0.4f, 0}).Paint(Color::Hex(0xFFE2B8));
    b.Cone(0.004f, 0.024f, 0.06f).Move({0, -0.49f, 0}).Paint(Ink);
    b.Cylinder(0.075f, 0.09f).Move({0, 0.1f, 0}).Paint(Steel);
    b.RoundedBox({0.4f, 0.3f, 0.22f}, 0.06f).Move({-0.12f, 0.28f, 0}).Paint(Pink);
    b.RoundedBox({0.32f, 0.3f, 0.22f}, 0.06f).Move({0.16f, 0.28f, 0}).Paint(Blue);
    // Slightly taller and deeper than the two halves, so it wraps them and hides the place around
    // x = 0 to 0.08 where they overlap.
    b.RoundedBox({0.18f, 0.32f, 0.24f}, 0.02f).Move({0, 0.28f, 0}).Paint(White);
}

void Brick(MeshBuilder& b) {
    const Color blocks[] = {Red, Gold, Green, White};
    // The spacing equals the height of a block, so the four stack without gaps, and the top one
    // ends just inside the underside of the head.
    for (int i = 0; i < 4; ++i)
        b.RoundedBox({0.125f, 0.155f, 0.125f}, 0.02f).Move({0, -0.42f + 0.155f * i, 0}).Paint(blocks[i]);
    b.RoundedBox({0.62f, 0.28f, 0.32f}, 0.03f).Move(Head).Paint(Blue);
    for (const float x : {-0.2f, 0.0f, 0.2f}) b.Cylinder(0.068f, 0.09f).Move({x, 0.43f, 0}).Paint(Color::Hex(0x56B4FF));
}

void Caveman(MeshBuilder& b) {
    Shaft(b, White);
    for (const float side : Sides) b.Sphere(0.068f).Move({side * 0.048f, -0.46f, 0}).Paint(White);
    b.RoundedBox({0.6f, 0.34f, 0.3f}, 0.13f).Rotate({0, 0, 7}).Move(Head).Paint(Color::Hex(0x9C9DB0));
    b.Sphere(0.13f).Move({-0.2f, 0.3f, -0.05f}).Paint(Color::Hex(0xA9AABC));
    // At 90 degrees a ring would circle the head squarely; the 24 degrees either way make the two
    // cross like a lashing.
    for (const float side : Sides) b.Torus(0.185f, 0.028f).Rotate({0, 0, 90 + side * 24}).Move(Head).Paint(DarkWood);
}

// --- Rare ---

void Candy(MeshBuilder& b) {
    Shaft(b, White);
    Spiral(b, Red);
    b.Sphere(0.2f).Scale({1.25f, 1, 1}).Move(Head).Paint(Pink);
    b.Torus(0.19f, 0.022f).Rotate(AlongX).Move(Head).Paint(White);
    for (const float side : Sides) {
        // The sweet narrows towards its ends, so these rings are smaller than the middle one. At x
        // = 0.13 its surface is about 0.171 from the axis, and the ring reaches 0.184.
        b.Torus(0.162f, 0.022f).Rotate(AlongX).Move({side * 0.13f, HeadY, 0}).Paint(White);
        // The sign turns the wide end outwards on both sides, like the twisted ends of a wrapper.
        b.Cone(0.03f, 0.16f, 0.18f)
            .Scale({1, 1, 0.6f})
            .Rotate(-side * AlongX)
            .Move({side * 0.31f, HeadY, 0})
            .Paint(Ice);
    }
}

void Donut(MeshBuilder& b) {
    // Shorter and lower than Shaft, so that it stops below the hole of the ring, whose lower edge
    // is at y = 0.15.
    b.Capsule(0.05f, 0.6f).Move({0, -0.2f, 0}).Paint(DarkWood);
    Grip(b, Ice);
    b.Torus(0.18f, 0.11f).Rotate(AlongZ).Move({0, 0.22f, 0}).Paint(Wood);
    // Scaled along the ring's axis before it is turned, the icing is about 0.128 thick there
    // against 0.11 for the dough and covers both faces. Around the rim it stays at 0.09, so the
    // dough shows.
    b.Torus(0.18f, 0.09f).Scale({1, 1.42f, 1}).Rotate(AlongZ).Move({0, 0.22f, 0}).Paint(Pink);
    const Color sprinkles[] = {White, Gold, Blue, Green};
    for (int i = 0; i < 12; ++i) {
        for (const float side : Sides) {
            // The first rotation only tilts the sprinkle about its own middle. After the move out
            // to the ring, the rotation in the next statement carries the same solid round it, 30
            // degrees per sprinkle, and the last move lifts it to the donut.
            b.Capsule(0.013f, 0.07f).Rotate({0, 0, 50.0f * i}).Move({i % 2 ? 0.16f : 0.205f, 0, side * 0.125f});
            b.Rotate({0, 0, 30.0f * i}).Move({0, 0.22f, 0}).Paint(sprinkles[i % 4]);
        }
    }
}

void Cactus(MeshBuilder& b) {
    Shaft(b, Green, 0.06f);
    b.Cone(0.075f, 0.11f, 0.16f).Move({0, -0.43f, 0}).Paint(Color::Hex(0xD9683A));
    b.Cylinder(0.125f, 0.05f).Move({0, -0.34f, 0}).Paint(Color::Hex(0xEE8450));
    b.Capsule(0.17f, 0.68f).Rotate(AlongX).Move(Head).Paint(Green);
    for (int i = 0; i < 24; ++i) {
        // Four spines stand along the head in each of six rows 60 degrees apart, and every other
        // spine is turned by 30 more to stagger them. For i = 5 that is 60 + 30 = 90 degrees at x
        // = -0.07.
        const int degrees = 60 * (i / 4) + 30 * (i % 2);
        // Moved away from the axis before it is turned, the spine swings round the head's axis and
        // still points outwards. It starts at 0.15, inside the head's radius of 0.17.
        b.Cone(0.016f, 0.003f, 0.08f).Move({-0.21f + 0.14f * (i % 4), 0.19f, 0}).Rotate({degrees, 0, 0});
        b.Move(Head).Paint(White);
    }
    b.Extrude(MeshBuilder::RoundCorners(MeshBuilder::Star(6, 0.13f, 0.07f), 0.03f), 0.05f, 0.015f)
        .Move({0.17f, 0.42f, -0.11f})
        .Paint(Pink);
    b.Sphere(0.04f).Move({0.17f, 0.42f, -0.13f}).Paint(Gold);
}

void Toadstool(MeshBuilder& b) {
    constexpr Vec3 Cap{0.34f, 0.3f, 0.34f};
    b.Lathe({{0, -0.5f}, {0.09f, -0.48f}, {0.11f, -0.4f}, {0.07f, -0.2f}, {0.065f, 0.18f}, {0, 0.18f}}).Paint(White);
    b.Cone(0.13f, 0.06f, 0.08f).Move({0, -0.02f, 0}).Paint(Color::Hex(0xFFE2B8));
    b.Lathe(
        {{0, 0}, {0.85f, -0.12f}, {1, 0.05f}, {0.96f, 0.3f}, {0.82f, 0.58f}, {0.58f, 0.82f}, {0.3f, 0.96f}, {0, 1}});
    // The profile above is drawn for a cap of radius 1 and height 1; this stretches it to the real
    // size, and the spots below use the same Cap to follow its surface.
    b.Scale(Cap).Move({0, 0.17f, 0}).Paint(Red);
    // Only the first 13 of 32 directions are used. They run from the top down and the last has y =
    // 0.22, so no spot falls on the underside. Taking 0.052 off Cap sinks the spots until about
    // 0.023 stands out.
    for (int i = 0; i < 13; ++i)
        b.Sphere(0.075f).Move(Scattered(i, 32) * (Cap - 0.052f) + Vec3(0, 0.17f, 0)).Paint(White);
}

void Fishy(MeshBuilder& b) {
    Shaft(b, Blue);
    Grip(b, White);
    b.Sphere(0.2f).Scale({1.5f, 1, 0.8f}).Move({-0.06f, HeadY, 0}).Paint(Orange);
    // A slightly larger sphere squeezed along x, so it comes through the body only as a white
    // band.
    b.Sphere(0.206f).Scale({0.45f, 1, 0.81f}).Move({-0.02f, HeadY, 0}).Paint(White);
    const auto fin = MeshBuilder::RoundCorners({{0, 0}, {0.26f, -0.2f}, {0.2f, 0}, {0.26f, 0.2f}}, 0.05f);
    b.Extrude(fin, 0.06f, 0.02f).Move({0.16f, HeadY, 0}).Paint(Red);
    b.Extrude(fin, 0.06f, 0.02f).Scale(0.6f).Rotate({0, 0, 70}).Move({-0.06f, 0.38f, 0}).Paint(Red);
    b.Torus(0.035f, 0.024f).Rotate(AlongX).Move({-0.36f, 0.25f, 0}).Paint(Pink);
    Eyes(b, {-0.21f, 0.31f, 0.105f}, 0.058f);
}

void Drummer(MeshBuilder& b) {
    Shaft(b, Wood, 0.042f);
    Pommel(b, Red);
    Barrel(b, 0.2f, 0.5f, Purple);
    Hoops(b, 0.24f, 0.225f, 0.06f, Gold);
    Hoops(b, 0.27f, 0.19f, 0.03f, White);
    for (int i = 0; i < 12; ++i) {
        // Alternate cords lean opposite ways. Each covers about 28 of its 30 degrees, so
        // neighbours almost meet at their ends and the lacing runs in a zigzag round the drum.
        const float lean = i % 2 ? 0.22f : -0.22f;
        b.Tube({{lean, 0.2f, -0.05f}, {0, 0.205f, 0}, {-lean, 0.2f, 0.05f}}, 0.012f)
            .Rotate({30.0f * i, 0, 0})
            .Move(Head)
            .Paint(White);
    }
}

// --- Legendary ---

void Royal(MeshBuilder& b) {
    Shaft(b, Gold);
    Grip(b, Red);
    Pommel(b, Gold);
    Barrel(b, 0.165f, 0.56f, Color::Hex(0xD8203F));
    Hoops(b, 0.26f, 0.2f, 0.12f, Gold);
    Emblem(b, MeshBuilder::Ellipse({0.1f, 0.115f}), 0.3f, Gold);
    // Stretched to 0.21 from the middle along z, the gem passes right through the head and shows
    // in front of the gold oval, which ends at 0.175, on both faces.
    b.Sphere(0.07f).Scale({1, 1.15f, 3}).Move(Head).Paint(Ice);
    b.Cylinder(0.1f, 0.07f).Move({0, 0.43f, 0}).Paint(Gold);
    for (int i = 0; i < 6; ++i) {
        // Moved off the axis first and then turned about y, the six points stand in a circle on
        // the crown's band.
        b.Cone(0.042f, 0.008f, 0.1f).Move({0.075f, 0.5f, 0}).Rotate({0, 60.0f * i, 0}).Paint(Gold);
        b.Sphere(0.02f).Move({0.075f, 0.555f, 0}).Rotate({0, 60.0f * i, 0}).Paint(White);
    }
}

void Frost(MeshBuilder& b) {
    Shaft(b, White);
    Spiral(b, Blue);
    b.Cone(0.005f, 0.07f, 0.14f).Move({0, -0.5f, 0}).Paint(Ice);
    b.RoundedBox({0.46f, 0.34f, 0.28f}, 0.04f).Move(Head).Paint([](const Vec3& p) {
        // Blue at y = 0 and full Ice from y = 1 / 3 up. The block starts at 0.09, so its lowest
        // part is already a little lighter than Blue.
        return Lerp(Blue, Ice, Clamp01(p.y * 3));
    });
    for (const float side : Sides) {
        b.Cone(0.13f, 0.005f, 0.2f).Rotate(-side * AlongX).Move({side * 0.32f, HeadY, 0}).Paint(Ice);
        b.Cone(0.055f, 0.004f, 0.15f).Rotate({0, 0, -side * 22}).Move({side * 0.13f, 0.48f, 0}).Paint(White);
    }
    Emblem(b, MeshBuilder::Star(6, 0.135f, 0.05f), 0.28f, White);
}

void Magma(MeshBuilder& b) {
    constexpr Color Basalt = Color::Hex(0x4A3550);
    Shaft(b, Basalt);
    Spiral(b, Orange);
    Pommel(b, Orange);
    // The glowing core: the dark blocks are 0.18 wide and 0.23 apart, so it shows through the gaps
    // between them.
    b.RoundedBox({0.6f, 0.28f, 0.26f}, 0.05f).Move(Head).Paint(Gold);
    for (const float x : {-0.23f, 0.0f, 0.23f}) {
        b.RoundedBox({0.18f, 0.33f, 0.31f}, 0.05f).Rotate({x * 40, 0, x * 20}).Move({x, HeadY, 0}).Paint(Basalt);
        b.Lathe({{0, 0}, {0.07f, 0.03f}, {0.08f, 0.08f}, {0.04f, 0.15f}, {0, 0.23f}})
            .Scale(x == 0 ? 1 : 0.7f)
            .Move({x, 0.39f, 0});
        // Gold at the root of the flame, up to y = 0.42, and red from about 0.56.
        b.Paint([](const Vec3& p) { return Lerp(Gold, Red, Clamp01((p.y - 0.42f) * 7)); });
    }
}

void Rocket(MeshBuilder& b) {
    Shaft(b, Steel);
    Grip(b, Blue);
    Barrel(b, 0.16f, 0.42f, White);
    b.Lathe({{0.16f, 0}, {0.14f, 0.08f}, {0.08f, 0.17f}, {0, 0.22f}})
        .Rotate(AlongX)
        .Move({-0.18f, HeadY, 0})
        .Paint(Red);
    b.Cone(0.1f, 0.005f, 0.24f).Rotate(-AlongX).Move({0.32f, HeadY, 0}).Paint([](const Vec3& p) {
        return Lerp(Gold, Orange, Clamp01((p.x - 0.2f) * 6));
    });
    for (const float side : Sides) {
        // A side of -1 mirrors the fin below the axis. This has to come before the move to the
        // head, or the mirrored fin would land down by the shaft.
        b.Extrude({{0.02f, 0.12f}, {0.2f, 0.12f}, {0.28f, 0.27f}, {0.16f, 0.25f}}, 0.05f, 0.015f)
            .Scale({1, side, 1})
            .Move(Head)
            .Paint(Red);
    }
    Emblem(b, MeshBuilder::Ellipse({0.085f, 0.085f}), 0.28f, Steel);
    // Reaches 0.192 along z, beyond the 0.165 of the steel disc, so the window shows in front of
    // its frame on both faces.
    b.Sphere(0.062f).Scale({1, 1, 3.1f}).Move(Head).Paint(Blue);
}

void Thunder(MeshBuilder& b) {
    Shaft(b, Steel);
    Grip(b, DarkWood);
    Pommel(b, Gold);
    b.RoundedBox({0.56f, 0.36f, 0.3f}, 0.04f).Move(Head).Paint(Color::Hex(0x4652D8));
    for (const float side : Sides)
        b.RoundedBox({0.11f, 0.42f, 0.36f}, 0.04f).Move({side * 0.27f, HeadY, 0}).Paint(Steel);
    // The bolt is 0.35 deep in all, so it stands out of the block, which is 0.3 deep, but stays
    // just behind the steel bands at 0.36.
    Emblem(b,
           {{0, 0.16f},
            {-0.1f, -0.03f},
            {-0.02f, -0.03f},
            {-0.05f, -0.17f},
            {0.11f, 0.05f},
            {0.03f, 0.05f},
            {0.08f, 0.16f}},
           0.3f, Gold);
}

void Galaxy(MeshBuilder& b) {
    Shaft(b, Color::Hex(0x3A2A9A));
    Spiral(b, Ice);
    b.Extrude(MeshBuilder::Star(5, 0.115f, 0.06f), 0.09f, 0.02f).Move({0, -0.46f, 0}).Paint(Gold);
    b.Sphere(0.24f).Move(Head).Paint(
        [](const Vec3& p) { return Lerp(Purple, Pink, 0.5f + 0.5f * std::sin(p.y * 26 - p.x * 7)); });
    // Flattened before it is tilted, so the ring stays flat in its own plane. Its inner edge at
    // 0.29 clears the ball's radius of 0.24.
    b.Torus(0.34f, 0.05f).Scale({1, 0.4f, 1}).Rotate({-14, 0, 15}).Move(Head).Paint(Gold);
    b.Sphere(0.05f).Move({-0.27f, 0.47f, 0}).Paint(Ice);
}

// A new model needs a function and a row here. Names are compared exactly, case included.
constexpr std::pair<std::string_view, void (*)(MeshBuilder&)> Models[] = {
    {"Trusty", Trusty},   {"Mallet", Mallet},   {"Squeaky", Squeaky}, {"Pencil", Pencil}, {"Brick", Brick},
    {"Caveman", Caveman}, {"Candy", Candy},     {"Donut", Donut},     {"Cactus", Cactus}, {"Toadstool", Toadstool},
    {"Fishy", Fishy},     {"Drummer", Drummer}, {"Royal", Royal},     {"Frost", Frost},   {"Magma", Magma},
    {"Rocket", Rocket},   {"Thunder", Thunder}, {"Galaxy", Galaxy},
};

}  // namespace

// An unknown name gives a null mesh, which callers have to expect. The mesh is built anew on every
// call; nothing is kept between calls.
MeshPtr BuildHammerModel(std::string_view name, bool isHighPoly) {
    for (const auto& [modelName, addSolids] : Models) {
        if (modelName != name) continue;
        MeshBuilder builder(isHighPoly ? HighPolySegments : LowPolySegments);
        addSolids(builder);
        return builder.Build();
    }
    return nullptr;
}

}  // namespace tandix
