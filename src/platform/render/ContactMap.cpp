#include "platform/render/ContactMap.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace tandix {
namespace {

constexpr int Cells = 160;
constexpr float HeightRange = 4;  // world units stored as 0 to 1
constexpr float LargestBlob = 4;  // world units across; larger things are scenery
constexpr float Spread = 1.4f;    // a blob's reach, as a multiple of its object's
constexpr float Lift = 0.08f / HeightRange;
constexpr float HighestStep = 0.7f / HeightRange;  // keeps the shadow of something high above soft

/// Flattens the world along the light's rays onto the ground.
Mat4 WorldToMap(const SceneView& view) {
    const Vec2 slant = Vec2(view.toLight.x, view.toLight.z) / std::max(view.toLight.y, 0.5f);
    const float perUnit = 0.5f / view.light.shadowRange;
    const Mat4 flatten(Vec4(perUnit, 0, 0, 0), Vec4(-slant * perUnit, 1 / HeightRange, 0), Vec4(0, perUnit, 0, 0),
                       Vec4(0.5f, 0.5f, 0, 1));
    return glm::translate(flatten, -view.light.shadowCenter);
}

}  // namespace

void ContactMap::Update(const SceneView& view) {
    _toTexture = WorldToMap(view);
    _heights.assign(Cells * Cells, 0);
    for (const Blob& blob : FindBlobs(view)) Stamp(blob);

    Bitmap bitmap(Cells, Cells);
    std::ranges::transform(_heights, bitmap.Pixels().begin(),
                           [](float height) { return Color32{static_cast<uint8_t>(Clamp01(height) * 255)}; });
    _texture.Replace(std::move(bitmap));
}

std::vector<ContactMap::Blob> ContactMap::FindBlobs(const SceneView& view) const {
    const Mat4 toCells = glm::scale(Mat4(1), Vec3(Cells, Cells, 1)) * _toTexture;
    std::vector<Blob> blobs;
    for (const MeshDraw& draw : view.meshes) {
        const MeshBounds& bounds = draw.mesh->Bounds();
        const bool isLoose = glm::length(Vec3(draw.model * Vec4(bounds.Size(), 0))) < LargestBlob;
        if (!isLoose || !draw.material->castsShadow || !draw.IsOpaque()) continue;
        const Mat4 placed = glm::translate(toCells * draw.model, bounds.Center());
        const glm::mat3x2 axes(glm::scale(placed, bounds.Size() * (Spread / 2)));
        blobs.push_back({Vec3(placed[3]), axes * glm::transpose(axes) + glm::mat2(0.25f)});
    }
    std::ranges::sort(blobs, {}, [](const Blob& blob) { return blob.center.z; });
    return blobs;
}

void ContactMap::Stamp(const Blob& blob) {
    const Vec2 center = Vec2(blob.center) - 0.5f;
    const Vec2 reach = glm::sqrt(Vec2(blob.shape[0][0], blob.shape[1][1]));
    // The outermost cells stay empty, since they are repeated over all that lies beyond the map.
    const glm::ivec2 first(glm::clamp(glm::ceil(center - reach), 1.0f, Cells - 1.0f));
    const glm::ivec2 last(glm::clamp(center + reach, 0.0f, Cells - 2.0f));
    const glm::mat2 inverse = glm::inverse(blob.shape);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 offset = Vec2(x, y) - center;
            const float cover = Clamp01((1 - glm::dot(offset, inverse * offset)) * 1.4f);
            float& height = _heights[y * Cells + x];
            height += cover * std::clamp(blob.center.z + Lift - height, 0.0f, HighestStep);
        }
    }
}

}  // namespace tandix
