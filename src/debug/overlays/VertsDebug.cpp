/*
 * Writes the positions of a mesh's leading vertices to the log as warnings, one batch per
 * interval, each closed by a line of dashes.
 */
#include "debug/overlays/VertsDebug.h"

#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace tandix {

void VertsDebug::OnUpdate() {
    // The last time starts at zero, so nothing is logged until game time has passed 10 seconds.
    if (!SkinnedMeshRenderer || !SkinnedMeshRenderer->mesh || Time::Now() - _last <= Interval) return;
    _last = Time::Now();
    _mesh = SkinnedMeshRenderer->mesh;  // the pose as it is drawn now
    const std::vector<MeshVertex>& vertices = _mesh->Data().vertices;
    for (size_t i = 0; i < std::min(vertices.size(), MostVertices); ++i) {
        const Vec3 p = vertices[i].position;
        Log::Warning("{}-) X -> {} - Y -> {} - Z -> {}", i, p.x, p.y, p.z);
    }
    Log::Warning("{}", std::string(41, '-'));
}

}  // namespace tandix
