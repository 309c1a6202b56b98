#pragma once

#include "platform/render/Mesh.h"
#include "ui/chest/ChestColor.h"

namespace tandix {

/// The two halves of the reward chest, about one unit wide and facing -z. The base stands on the origin.
struct ChestModel {
    /// Where on the base the lid turns, which is the lid's own origin.
    static constexpr Vec3 Hinge{0, 0.47f, 0.34f};

    MeshPtr base;
    MeshPtr lid;

    /// Both are null for a value that is no colour.
    static ChestModel Build(ChestColor color);
};

}  // namespace tandix
