#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

/// Sits on the gameplay camera: gives it its pose over the tray, and can make it follow a target.
class CameraFollowController : public Component {
public:
    static constexpr Vec3 InitialCameraPosition{0, 17, 8};
    static constexpr Vec3 InitialCameraAngles{62, 0, 0};

    glm::bvec3 followedAxes{false};
    Vec3 smoothTimes{0, 0.15f, 0.15f};
    Vec3 offset{0};  // from the target

    void PrepareCamera();
    /// Also moves the camera there at once.
    void SetTargetTransform(Node* target);
    void ChangeTargetTransform(Node* target) { _target = target; }
    void SetFollowTargetStatus(bool shouldFollow) { _shouldFollowTarget = shouldFollow; }
    void MoveCameraSharp(Vec3 targetPos) { GetNode().SetPosition(targetPos + offset); }
    float GetCameraOffsetZ() const { return offset.z; }

    void StartWinSequence(Action onComplete);
    void StopWinSequence() { _winSequence.Kill(); }

private:
    void OnLateUpdate() override;

    Handle<Node> _target;
    bool _shouldFollowTarget = false;
    Vec3 _referenceVelocity{0};
    Sequence _winSequence;
};

}  // namespace tandix
