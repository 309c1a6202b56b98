/*
 * Turns a node a little on each update once StartMeshRotate has been called; stopping keeps the
 * angle reached.
 */
#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Turns its node about its own up axis.
class MeshRotater : public Component {
public:
    void StartMeshRotate() { _shouldMeshRotate = true; }
    void StopMeshRotate() { _shouldMeshRotate = false; }
    void SetRotationSpeed(float degreesPerSecond) { _rotationSpeed = degreesPerSecond; }
    void ResetRotationSpeed() { _rotationSpeed = InitialRotationSpeed; }

private:
    static constexpr float InitialRotationSpeed = -27.7f;

    void OnUpdate() override {
        if (!_shouldMeshRotate) return;
        // Multiplying on the right applies the turn in the node's own frame. Scaled by frame time,
        // a speed of 140 gives 14 degrees in 0.1 s.
        GetNode().SetLocalRotation(GetNode().LocalRotation() * Euler({0, _rotationSpeed * Time::Delta(), 0}));
    }

    bool _shouldMeshRotate = false;
    float _rotationSpeed = InitialRotationSpeed;
};

}  // namespace tandix
