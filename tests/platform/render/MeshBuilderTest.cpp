/*
 * Checks that built solids are closed, face outwards and have the right volume, and that shaping
 * calls affect the latest solid alone.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

namespace tandix {
namespace {

/// Only right for a mesh that is closed and faces outwards; measured from off its centre so that holes show.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(3, 5, 7); };
        // A sixth of the triple product is the signed volume between the origin and the triangle.
        // Triangles facing the origin subtract what those facing away add too much, leaving the
        // solid itself.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    const auto fine = [] { return MeshBuilder(64); };
    // A 2 by 2 square without one unit corner, so its area is 3; the outline is concave and runs
    // clockwise.
    const std::vector<Vec2> clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The volumes are exact formulas. The capsule's height of 4 includes its caps: 4/3 pi + 2 pi =
    // 10/3 pi. The tube has rounded ends as well, and the mirrored copy of twice the volume joins
    // its original: 4/3 pi + 8/3 pi = 4 pi.
    const std::tuple<const char*, MeshData, float> solids[] = {
        {"sphere", fine().Sphere(1).Data(), Pi * 4 / 3},
        {"capsule", fine().Capsule(1, 4).Data(), Pi * 10 / 3},
        {"cylinder", fine().Cylinder(1, 2).Data(), Pi * 2},
        {"cone", fine().Cone(1, 0, 3).Data(), Pi},
        {"torus", fine().Torus(2, 0.5f).Data(), Pi * Pi},
        {"box", fine().RoundedBox({1, 2, 3}, 0.05f).Data(), 6},
        {"tube", fine().Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1).Data(), Pi * 10 / 3},
        {"concave slab", fine().Extrude(clockwiseL, 1, 0.02f).Data(), 3},
        {"mirrored copy", fine().Sphere(1).Again().Scale({-1, 2, 1}).Rotate({10, 20, 30}).Data(), Pi * 4},
    };
    for (const auto& [name, mesh, volume] : solids) {
        // The 2 percent leave room for flat facets and rounded edges.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f) << name;
        MeshData smoothed = mesh;
        smoothed.RecalculateNormals();
        for (const uint32_t i : mesh.indices) {
            // Normals rebuilt from the triangles must not point against the stored ones, or
            // lighting and facing would disagree.
            ASSERT_GT(glm::dot(mesh.vertices[i].normal, smoothed.vertices[i].normal), -0.01f) << name;
        }
    }
}

TEST(MeshBuilderTest, ShapingReachesOnlyTheLastSolid) {
    const MeshData mesh = MeshBuilder().Sphere(1).Sphere(1).Scale(2).Move({5, 0, 0}).Paint(Color::Black()).Data();
    // The first sphere still starts at -1; the second, doubled and moved, spans 3 to 7.
    EXPECT_NEAR(mesh.Bounds().min.x, -1, 1e-4);
    EXPECT_NEAR(mesh.Bounds().max.x, 7, 1e-4);
    EXPECT_EQ(mesh.vertices.front().color.r, 255);
    EXPECT_EQ(mesh.vertices.back().color.r, 0);
}

}  // namespace
}  // namespace tandix
