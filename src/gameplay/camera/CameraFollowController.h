#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Sits on the gameplay camera: gives it its pose over the tray, and can make it follow a target.
class CameraFollowController : public Component {
public:
    /// The pose over the tray; items that face the player turn to the same angles.
    static constexpr Vec3 InitialCameraPosition{0, 17, 8};
    static constexpr Vec3 InitialCameraAngles{62, 0, 0};

    void PrepareCamera();
    /// Also moves the camera there at once.
    void SetTargetTransform(Node* target);
    void ChangeTargetTransform(Node* target) { _targetTransform = target; }
    void SetFollowTargetStatus(bool shouldFollow) { _shouldFollowTarget = shouldFollow; }
    void MoveCameraSharp(Vec3 targetPos) { GetNode().SetPosition(targetPos + _offset); }
    float GetCameraOffsetZ() const { return _offset.z; }

    void StartWinSequence(Action onComplete);
    void StopWinSequence() { _winSequence.Kill(); }

private:
    void OnLateUpdate() override;

    bool _followX = false;
    bool _followY = false;
    bool _followZ = false;
    float _smoothTimeX = 0;
    float _smoothTimeY = 0.15f;
    float _smoothTimeZ = 0.15f;
    Vec3 _offset{0};  // from the target
    Handle<Node> _targetTransform;
    bool _shouldFollowTarget = false;
    float _referenceVelocityX = 0;
    float _referenceVelocityY = 0;
    float _referenceVelocityZ = 0;
    Sequence _winSequence;
    Vec3 _winSequenceMoveOffset{-3, -15, 1};
    Vec3 _winSequenceRotateOffset{-20, 10, 0};
    Vec3 _initialCameraPosition{InitialCameraPosition};
    Quat _initialCameraRotation{Euler(InitialCameraAngles)};
};

}  // namespace tandix
