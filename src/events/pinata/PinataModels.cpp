/*
 * Builds the party's scenery from mesh primitives: the three pinatas, the flags and balloons
 * behind them, and the colours of the sky. Build makes a node and hands it to one shape function,
 * which adds its pieces through Part as separate children, each with its own mesh. Fringe colours
 * a surface by position, so stripes depend on where a solid stands when it is painted, and Loop is
 * shared by all three pinatas.
 */
#include "events/pinata/PinataModels.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace tandix::pinata_models {
namespace {

using Paint = std::function<Color(const Vec3&)>;

/// Rows of crepe-paper fringe, bottom to top, as on a real pinata.
Paint Fringe(std::array<uint32_t, 5> palette, float rows, Vec3 axis = {0, 1, 0}) {
    // Captures by copy, since the returned function outlives the arguments. The sine makes the
    // edge of a row waver by up to 0.13 of a row.
    return [=](const Vec3& p) {
        const float along = glm::dot(p, axis) * rows + 0.13f * std::sin(p.x * 40 + p.z * 40);
        // Adding 1000 keeps the index positive below the origin, and as a multiple of the five
        // colours it does not shift them. At 11 rows, leaving the waver aside, a height of 0.25
        // gives floor(2.75) = 2 and so colour 2, while -0.5 gives floor(-5.5) = -6, then 994, and
        // so colour 4.
        return Color::Hex(palette[static_cast<size_t>(std::floor(along) + 1000) % palette.size()]);
    };
}

constexpr std::array<uint32_t, 5> Party{0xFF4F9A, 0xFFB020, 0x3CCFCF, 0xA45CFF, 0xFFE14D};
constexpr std::array<uint32_t, 5> Sunny{0xFFD23F, 0xFF7A3D, 0xFF4F9A, 0xFFF1A8, 0x4FC3FF};
constexpr std::array<uint32_t, 5> Berry{0xFF6FB5, 0xFFFFFF, 0xFF9ACD, 0xE8458B, 0xFFFFFF};

// Positions are baked into the mesh by the builder; the part's node itself is not moved here.
void Part(Node& visual, const char* name, const MeshBuilder& builder, float gloss = 0.25f) {
    Node& part = visual.AddChild(name);
    part.Add<MeshRenderer>(builder.Build(), Material{.gloss = gloss, .outline = 0.012f, .castsShadow = false});
}

/// The paper loop the rope is tied to.
MeshBuilder Loop(float from) {
    MeshBuilder loop(12);
    loop.Torus(0.07f, 0.018f).Rotate({90, 0, 0}).Move({0, LoopHeight - 0.05f, 0}).Paint(Color::Hex(0xF5E6C8));
    // The stem is placed by its midpoint: for `from` = 0.18 it is 0.22 long around 0.29, so it
    // runs from 0.18 up to 0.4, just under the ring's centre at 0.45.
    loop.Cylinder(0.022f, LoopHeight - 0.1f - from, 0.01f)
        .Move({0, (LoopHeight - 0.1f + from) / 2, 0})
        .Paint(Color::Hex(0xF5E6C8));
    return loop;
}

void Cupcake(Node& visual) {
    // A fluted paper cup, a swirl of frosting and a cherry.
    const std::vector<Vec2> cup = {{0, -0.5f},      {0.3f, -0.5f},  {0.33f, -0.46f}, {0.42f, -0.06f},
                                   {0.46f, -0.02f}, {0.44f, 0.02f}, {0, 0.02f}};
    Part(visual, "Cup", MeshBuilder(28).Lathe(cup).Paint([](const Vec3& p) {
        // Fourteen waves around the cup make 14 light and 14 dark stripes.
        const float flute = std::sin(std::atan2(p.z, p.x) * 14);
        return flute > 0 ? Color::Hex(0x4FC3FF) : Color::Hex(0x2E8BEF);
    }));
    MeshBuilder frosting(24);
    frosting.Torus(0.36f, 0.12f).Move({0, 0.06f, 0}).Paint(Fringe(Berry, 14));
    frosting.Torus(0.25f, 0.11f).Move({0, 0.19f, 0}).Paint(Fringe(Berry, 14));
    frosting.Sphere(0.17f).Scale({1, 0.9f, 1}).Move({0, 0.3f, 0}).Paint(Fringe(Berry, 14));
    Part(visual, "Frosting", frosting);
    MeshBuilder cherry(16);
    cherry.Sphere(0.1f).Move({0.02f, 0.45f, 0}).Paint(Color::Hex(0xE8203A));
    Part(visual, "Cherry", cherry, 0.8f);
    Part(visual, "Loop", Loop(0.5f));
}

void Donkey(Node& visual) {
    // Seen from the side, facing right, with rows of fringe from hoof to ear.
    const Paint fringe = Fringe(Party, 11);
    // Body and head share one paint and are painted after they are moved, so the rows run on at
    // the same heights from one to the other.
    Part(visual, "Body",
         MeshBuilder(16).RoundedBox({0.86f, 0.46f, 0.42f}, 0.16f).Move({-0.05f, -0.05f, 0}).Paint(fringe));
    MeshBuilder head(16);
    head.RoundedBox({0.2f, 0.42f, 0.22f}, 0.08f).Rotate({0, 0, -22}).Move({0.36f, 0.26f, 0}).Paint(fringe);
    head.RoundedBox({0.38f, 0.22f, 0.24f}, 0.09f).Move({0.52f, 0.46f, 0}).Paint(fringe);
    head.Cone(0.05f, 0.01f, 0.2f).Rotate({0, 0, 18}).Move({0.4f, 0.64f, 0.06f}).Paint(Color::Hex(0xA45CFF));
    head.Cone(0.05f, 0.01f, 0.2f).Rotate({0, 0, 8}).Move({0.46f, 0.65f, -0.06f}).Paint(Color::Hex(0xA45CFF));
    head.Sphere(0.035f).Move({0.6f, 0.5f, -0.115f}).Paint(Color::Hex(0x1E1830));
    head.Sphere(0.035f).Move({0.6f, 0.5f, 0.115f}).Paint(Color::Hex(0x1E1830));
    Part(visual, "Head", head);
    for (const auto& [name, x, z] : {std::tuple("LegFront", 0.22f, -0.12f), std::tuple("LegFront2", 0.22f, 0.12f),
                                     std::tuple("LegBack", -0.3f, -0.12f), std::tuple("LegBack2", -0.3f, 0.12f)}) {
        // A builder for each leg makes each a part of its own, free to move apart from the others.
        MeshBuilder leg(12);
        leg.Cylinder(0.065f, 0.3f, 0.03f).Move({x, -0.38f, z}).Paint(Fringe(Sunny, 11));
        Part(visual, name, leg);
    }
    MeshBuilder tail(10);
    tail.Tube({{-0.46f, 0, 0}, {-0.56f, -0.04f, 0}, {-0.6f, -0.16f, 0}}, 0.03f).Paint(Color::Hex(0xFF4F9A));
    tail.Sphere(0.06f).Move({-0.6f, -0.2f, 0}).Paint(Color::Hex(0xFFE14D));
    Part(visual, "Tail", tail);
    Part(visual, "Loop", Loop(0.18f));
}

void Star(Node& visual) {
    // A round heart with five cones, each ending in a tassel.
    Part(visual, "Heart", MeshBuilder(20).Sphere(0.3f).Scale({1, 1, 0.8f}).Paint(Fringe(Sunny, 12)));
    constexpr std::array<uint32_t, 5> cones{0xFF4F9A, 0x3CCFCF, 0xA45CFF, 0xFF7A3D, 0x56D364};
    for (int i = 0; i < 5; ++i) {
        // The cones end up turned 36, 108, 180, 252 and 324 degrees from upright, so the nearest
        // to the string is 36 degrees away and one points straight down.
        const float angle = 90 + 72.0f * static_cast<float>(i) + 36;  // none straight up, where the string is
        const Vec3 turn{0, 0, angle - 90};
        MeshBuilder cone(16);
        // Painted while still upright, so that the stripes ring the cone, and turned last. As it
        // has been moved up by then, the turn swings it around the star's centre.
        cone.Cone(0.14f, 0.015f, 0.4f)
            .Move({0, 0.42f, 0})
            .Paint(Fringe({cones[i], 0xFFFFFF, cones[i], cones[i], 0xFFE14D}, 14))
            .Rotate(turn);
        cone.Sphere(0.05f).Move({0, 0.64f, 0}).Paint(Color::Hex(0xFFE14D)).Rotate(turn);
        Part(visual, "Cone", cone);
    }
    Part(visual, "Loop", Loop(0.28f));
}

/// A string of triangular flags sagging between two points, `depth` behind the rope.
void Bunting(Node& decor, float y, float sag, float depth, int flags, size_t firstColor) {
    MeshBuilder string(8);
    std::vector<Vec3> path;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16;
        // The term 4t(1 - t) is 0 at both ends and 1 in the middle. With y = 0.1 and a sag of 0.35
        // the string dips to -0.25 halfway.
        path.push_back({-3.4f + 6.8f * t, y - sag * 4 * t * (1 - t), depth});
    }
    string.Tube(path, 0.012f).Paint(Color::Hex(0xFFF3D6));
    for (int i = 0; i < flags; ++i) {
        // The half step centres each flag in its share of the string: of 13 flags, number 6 hangs
        // at t = 0.5, where x is 0.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(flags);
        const Vec3 at{-3.4f + 6.8f * t, y - sag * 4 * t * (1 - t), depth};
        // The flag is turned about the middle of its top edge before it is moved to the string.
        // With a sag of 0.35 the outermost of 13 flags lean by about 6.5 degrees and the middle
        // one not at all.
        string.Extrude({{-0.13f, 0}, {0.13f, 0}, {0, -0.3f}}, 0.02f, 0.008f)
            .Paint(Color::Hex(Party[(firstColor + static_cast<size_t>(i)) % Party.size()]))
            .Rotate({0, 0, (t - 0.5f) * -sag * 40})
            .Move(at);
    }
    Part(decor, "Bunting", string, 0.1f);
}

void Balloon(Node& decor, Vec3 at, uint32_t color) {
    MeshBuilder balloon(18);
    // Stretched before the move, so that the stretch does not shift its height. It reaches about
    // 0.31 below `at`, where the knot at 0.33 takes over.
    balloon.Sphere(0.26f).Scale({1, 1.18f, 1}).Move(at).Paint(Color::Hex(color));
    balloon.Cone(0.05f, 0.02f, 0.06f).Move(at + Vec3(0, -0.33f, 0)).Paint(Color::Hex(color));
    balloon.Tube({at + Vec3(0, -0.36f, 0), at + Vec3(0.05f, -0.7f, 0), at + Vec3(-0.03f, -1.1f, 0)}, 0.008f)
        .Paint(Color::Hex(0xFFF3D6));
    Part(decor, "Balloon", balloon, 0.9f);
}

}  // namespace

// `spread` narrows just the balloons: at 0.5 the first one stands at -0.725 and not -1.45. The
// bunting keeps its full width.
Node& BuildPartyDecor(Node& parent, float spread) {
    Node& decor = parent.AddChild("PartyDecor");
    Bunting(decor, 0.1f, 0.35f, 1.2f, 13, 0);
    Bunting(decor, -0.5f, 0.5f, 2.2f, 11, 2);
    Balloon(decor, {-1.45f * spread, -1.8f, 1.6f}, 0xFF4F9A);
    Balloon(decor, {-1.75f * spread, -1.2f, 2.4f}, 0x3CCFCF);
    Balloon(decor, {1.5f * spread, -1.5f, 1.8f}, 0xFFB020);
    Balloon(decor, {1.8f * spread, -2.3f, 2.6f}, 0xA45CFF);
    return decor;
}

Backdrop PartyBackdrop() {
    return Backdrop{.top = Color::Hex(0xFF7FC4), .bottom = Color::Hex(0x6A2FD0), .pattern = 0.035f};
}

Node& Build(Node& parent, int index) {
    Node& visual = parent.AddChild("Pinata");
    switch (index) {
        case 0: Cupcake(visual); break;
        case 1: Donkey(visual); break;
        // Index 2 and any index out of range give the star.
        default: Star(visual); break;
    }
    return visual;
}

}  // namespace tandix::pinata_models
