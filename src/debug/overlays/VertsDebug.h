#pragma once

#include "platform/render/Mesh.h"
#include "platform/runtime/Component.h"

namespace tandix {

class MeshRenderer;

/// Logs the first 200 vertices of a mesh, as it is shown now, every 10 s of game time.
class VertsDebug : public Component {
public:
    static constexpr float Interval = 10;  // seconds
    static constexpr size_t MostVertices = 200;

    MeshRenderer* SkinnedMeshRenderer = nullptr;

protected:
    void OnUpdate() override;

private:
    double _last = 0;
    MeshPtr _mesh;
};

}  // namespace tandix
