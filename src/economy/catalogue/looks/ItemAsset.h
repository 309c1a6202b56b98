#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace tandix {

struct Look;
class LookPainter;

/// Everything needed to show one kind of item in 3D. It is about one unit across, centred on the origin, upright
/// along y, and has a face on each of its z sides; the one towards -z reads the right way round.
struct ItemAsset {
    MeshPtr mesh;            // closed, with smooth normals
    MeshPtr lightMesh;       // about half the triangles, for crowded trays and slow devices
    TexturePtr texture;      // opaque; multiply it by the vertex colours
    std::vector<Vec3> hull;  // points for a convex collider
    Color mainColor;         // its average, for outlines and sparks

    /// Needs no GPU, and may run on any thread.
    static ItemAsset Make(const Look& look, LookPainter& painter);

private:
    static ItemAsset MakeUnnamed(const Look& look, LookPainter& painter);
};

using ItemAssetPtr = std::shared_ptr<const ItemAsset>;

}  // namespace tandix
