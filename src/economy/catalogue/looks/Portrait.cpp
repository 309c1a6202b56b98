/*
 * Draws a mesh into a small picture on the CPU. DrawPortrait turns a copy of the mesh slightly,
 * scales it to a square of twice the wanted size, has the Rasterizer fill it triangle by triangle
 * with a depth kept for each pixel, and shrinks the result. Fill itself makes a pixel either solid
 * or leaves it, so it is the shrinking that softens the outline.
 */
#include "economy/catalogue/looks/Portrait.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "economy/catalogue/looks/Coat.h"

namespace tandix {
namespace {

constexpr int Oversampling = 2;

Vec3 Lit(const Vec3& color, const Vec3& normal) {
    const Vec3 toLight = glm::normalize(Vec3(-0.4f, 0.55f, -0.75f));
    const Vec3 halfway = glm::normalize(toLight + Vec3(0, 0, -1));
    // The light reaches round the side: a normal along it gives 1, one at right angles 0.29, and
    // it ends at a dot product of -0.4. Half the colour remains even there.
    const float diffuse = std::max((glm::dot(normal, toLight) + 0.4f) / 1.4f, 0.0f);
    const float highlight = std::pow(std::max(glm::dot(normal, halfway), 0.0f), 60.0f);
    return color * (0.5f + 0.58f * diffuse) + 0.25f * highlight;
}

class Rasterizer {
public:
    Rasterizer(int side, const Bitmap* texture)
        : _picture(side, side),
          _depths(_picture.Pixels().size(), std::numeric_limits<float>::max()),
          _texture(texture) {}

    const Bitmap& Picture() const { return _picture; }

    /// Positions are in pixels, with y down and z away from the viewer.
    void Fill(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
        const auto span = [](Vec2 from, Vec2 to, Vec2 point) {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        };
        // Twice the triangle's area, positive when its corners run clockwise on screen; triangles
        // that face away or are seen edge on are dropped.
        const float area = span(a.position, b.position, c.position);
        if (area <= 0) return;

        const glm::ivec2 first = glm::max(glm::min(glm::min(a.position, b.position), c.position), 0.0f);
        const glm::ivec2 last =
            glm::min(glm::max(glm::max(a.position, b.position), c.position), static_cast<float>(_picture.Width() - 1));
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                // Each weight is the share of the triangle opposite its corner, so the three add
                // up to 1 and one below 0 means outside.
                const Vec3 w = Vec3(span(b.position, c.position, point), span(c.position, a.position, point),
                                    span(a.position, b.position, point)) /
                               area;
                if (w.x < 0 || w.y < 0 || w.z < 0) continue;

                const float depth = a.position.z * w.x + b.position.z * w.y + c.position.z * w.z;
                float& nearest = _depths[static_cast<size_t>(y) * _picture.Width() + x];
                if (depth >= nearest) continue;
                nearest = depth;

                const Vec3 tint = ToRgb(a.color) * w.x + ToRgb(b.color) * w.y + ToRgb(c.color) * w.z;
                // Normals are not flipped with the positions: y still points up in them, as Lit
                // expects.
                const Vec3 normal = glm::normalize(a.normal * w.x + b.normal * w.y + c.normal * w.z);
                _picture.At(x, y) = ToPixel(Lit(tint * Texel(a.uv * w.x + b.uv * w.y + c.uv * w.z), normal), 1);
            }
        }
    }

private:
    Vec3 Texel(Vec2 uv) const {
        if (!_texture) return Vec3(1);
        const glm::ivec2 size(_texture->Width(), _texture->Height());
        const glm::ivec2 at = glm::clamp(glm::ivec2(uv * Vec2(size)), glm::ivec2(0), size - 1);
        return ToRgb(_texture->At(at.x, at.y));
    }

    // Must stay ahead of _depths, which takes its length from it: members are initialised in the
    // order they are declared.
    Bitmap _picture;
    std::vector<float> _depths;
    const Bitmap* _texture;
};

}  // namespace

Bitmap DrawPortrait(const MeshData& mesh, const Bitmap* texture, int size) {
    MeshData posed = mesh;
    posed.Transform(glm::rotate(Mat4(1), glm::radians(14.0f), glm::normalize(Vec3(-0.6f, 1, 0))));

    // Measured after the turn, so that the turned mesh fits. A size of 160 gives a side of 320,
    // and a mesh one unit across then spans 301 pixels; the tiny floor below keeps a mesh without
    // extent from dividing by zero.
    const MeshBounds bounds = posed.Bounds();
    const auto side = static_cast<float>(size * Oversampling);
    const float scale = side * 0.94f / std::max({bounds.Size().x, bounds.Size().y, 1e-3f});
    for (MeshVertex& vertex : posed.vertices) {
        vertex.position = (vertex.position - bounds.Center()) * Vec3(scale, -scale, scale) + side / 2;
    }

    Rasterizer rasterizer(size * Oversampling, texture);
    for (size_t i = 0; i + 2 < posed.indices.size(); i += 3) {
        rasterizer.Fill(posed.vertices[posed.indices[i]], posed.vertices[posed.indices[i + 1]],
                        posed.vertices[posed.indices[i + 2]]);
    }
    return rasterizer.Picture().Resized(size, size);
}

}  // namespace tandix
