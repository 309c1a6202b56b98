#pragma once

#include "platform/runtime/Math.h"

namespace tandix {

/// Implemented by a component that moves its node in fixed steps, so that frames between two steps still show motion.
class PoseSmoother {
public:
    /// Takes the meshes at and below the node from where they are to where this frame shows them, in world space.
    virtual Mat4 DrawCorrection() const = 0;

protected:
    ~PoseSmoother() = default;
};

}  // namespace tandix
