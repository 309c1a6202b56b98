#pragma once

namespace tandix {

/// Low shows the lighter meshes and shades by contact; Medium has full meshes and the light's shadows; High also
/// smooths edges by multisampling.
enum class RenderQuality { Low, Medium, High };

}  // namespace tandix
