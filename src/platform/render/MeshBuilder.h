#pragma once

#include <functional>
#include <vector>

#include "platform/render/Mesh.h"

namespace tandix {

/// Makes a model out of smooth solids. Each solid is added around the origin, with y as its axis; the calls after it
/// shape that solid alone, in the order they are written:
///
///     builder.Sphere(0.5f).Scale({1, 0.8f, 1}).Move({0, 0.4f, 0}).Paint(red);
///     builder.Capsule(0.05f, 0.4f).Rotate({0, 0, 20}).Move({0, 0.9f, 0}).Paint(brown);
class MeshBuilder {
public:
    /// `segments` is the number of steps around a full circle; fewer give a lighter mesh of the same model.
    explicit MeshBuilder(int segments = 16);
    /// Changes the steps for the solids that follow.
    MeshBuilder& Segments(int segments);

    /// Spins (radius, y) points about the y axis. Listed from the bottom up they face outwards; a radius of 0 closes
    /// an end, and a point given twice makes a crease.
    MeshBuilder& Lathe(const std::vector<Vec2>& profile);
    MeshBuilder& Sphere(float radius);
    /// `height` includes both rounded ends.
    MeshBuilder& Capsule(float radius, float height);
    MeshBuilder& Cylinder(float radius, float height, float edgeRadius = 0.02f);
    MeshBuilder& Cone(float bottomRadius, float topRadius, float height);
    /// A ring lying in the xz plane.
    MeshBuilder& Torus(float radius, float tubeRadius);
    MeshBuilder& RoundedBox(const Vec3& size, float cornerRadius);
    /// A round tube through the points; an open one gets rounded ends.
    MeshBuilder& Tube(const std::vector<Vec3>& path, float radius, bool closed = false);
    /// An open tube with a radius for each point.
    MeshBuilder& Tube(const std::vector<Vec3>& path, const std::vector<float>& radii);
    /// A slab with rounded edges whose outline (no holes, either direction) lies in the xy plane; `depth` is along z.
    MeshBuilder& Extrude(const std::vector<Vec2>& outline, float depth, float edgeRadius);
    /// A flat outline in the xz plane that faces up, with the texture stretched over it.
    MeshBuilder& Floor(const std::vector<Vec2>& outline);
    /// A rectangle in the xy plane that faces -z (towards an unturned camera), showing the whole texture.
    MeshBuilder& Quad(const Vec2& size);
    /// Adds a finished mesh as one solid.
    MeshBuilder& Append(const MeshData& mesh);
    /// Adds the last solid once more, as it is now.
    MeshBuilder& Again();

    MeshBuilder& Move(const Vec3& offset);
    MeshBuilder& Rotate(const Vec3& eulerDegrees);
    /// A negative factor mirrors.
    MeshBuilder& Scale(const Vec3& factors);
    MeshBuilder& Scale(float factor);
    MeshBuilder& Transform(const Mat4& matrix);
    MeshBuilder& Paint(const Color& color);
    /// Colours each vertex by its position: gradients, stripes.
    MeshBuilder& Paint(const std::function<Color(const Vec3&)>& colorAt);

    MeshData Data() const;
    MeshPtr Build() const;

    /// Outlines and paths for the solids above.
    static std::vector<Vec2> RoundedRectangle(const Vec2& size, float cornerRadius, int cornerSteps = 6);
    static std::vector<Vec2> Ellipse(const Vec2& radii, int steps = 32);
    static std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
    /// Replaces each corner of a closed outline by a curve that starts up to `reach` before it.
    static std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float reach, int steps = 3);
    /// A curve through the points, with `steps` pieces between neighbours.
    static std::vector<Vec3> Spline(const std::vector<Vec3>& points, int steps = 4);
    /// Lays an outline flat at a height: (x, y) becomes (x, height, y).
    static std::vector<Vec3> Flat(const std::vector<Vec2>& outline, float height = 0);

private:
    MeshBuilder& Add(MeshData solid);
    int QuarterSteps() const;
    int BevelSteps() const;
    int TubeSides() const;

    int _segments = 0;
    MeshData _finished;
    MeshData _last;
};

}  // namespace tandix
