#pragma once

#include <string_view>

#include "platform/render/Mesh.h"

namespace tandix {

/// The hammer of that name, one unit tall around the origin, with its head up and lying along x.
/// Null for an unknown name.
MeshPtr BuildHammerModel(std::string_view name, bool isHighPoly);

}  // namespace tandix
