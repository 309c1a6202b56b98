#pragma once

#include "platform/render/Mesh.h"

namespace tandix {

/// A lit picture of a mesh from the front and a little to the side, on a clear ground. It is drawn without the GPU,
/// so it can be made anywhere and on any thread. `texture` may be null.
Bitmap DrawPortrait(const MeshData& mesh, const Bitmap* texture, int size);

}  // namespace tandix
