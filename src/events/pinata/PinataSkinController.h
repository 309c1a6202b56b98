#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

/// On each pinata: the parts that its break throws apart and fades, and the way back to the whole pinata.
class PinataSkinController : public Component {
public:
    /// Every part back where it rests, unturned and opaque. The rests are recorded on first use.
    void ResetPosition();
    /// Throws the parts out from the middle: 0 is whole, 1 is scattered and gone.
    void Scatter(float progress);

private:
    void GrabPositions();

    std::vector<Handle<Node>> _bodyParts;
    std::vector<Vec3> _positions;   // the parts' resting local positions
    std::vector<Vec3> _directions;  // where each part flies
};

/// On each pinata: the burst of paper where the broom lands, played from the break's animation.
class BroomHitHaptic : public Component {
public:
    explicit BroomHitHaptic(Handle<Node> impactParticle) : _impactParticle(impactParticle) {}

    void PlayHapticFeedback() {}
    void PlayHitAnimation() {}
    void HideParticles();
    void ResetParticles();

private:
    Handle<Node> _impactParticle;
};

}  // namespace tandix
