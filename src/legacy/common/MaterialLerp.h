#pragma once

#include "platform/render/MeshRenderer.h"

namespace tandix {

/// The material between two others: colours and numbers interpolated, the rest taken from the nearer one.
Material LerpMaterial(const Material& from, const Material& to, float t);

}  // namespace tandix
