/*
 * Appends a quad to a growing mesh as two triangles sharing four vertices, with indices offset by
 * the vertices already there, so calls can accumulate.
 */
#include "platform/render/EffectRenderer.h"

namespace tandix {

void EffectRenderer::AddQuad(MeshData& triangles, const std::array<Vec3, 4>& corners, const Color& color, Vec2 u) {
    const auto base = static_cast<uint32_t>(triangles.vertices.size());
    for (int i = 0; i < 4; ++i) {
        triangles.vertices.push_back({.position = corners[i], .uv = {u[i % 2], i / 2}, .color = ToColor32(color)});
    }
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) triangles.indices.push_back(base + corner);
}

}  // namespace tandix
