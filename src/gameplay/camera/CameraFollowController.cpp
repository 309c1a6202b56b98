#include "gameplay/camera/CameraFollowController.h"

#include "platform/runtime/SmoothDamp.h"

namespace tandix {
namespace {

constexpr Vec3 WinMoveOffset{-3, -15, 1};
constexpr Vec3 WinRotateOffset{-20, 10, 0};
constexpr float WinSeconds = 0.8f;

}  // namespace

void CameraFollowController::PrepareCamera() {
    StopWinSequence();
    _referenceVelocity = Vec3(0);
    GetNode().SetPosition(InitialCameraPosition);
    GetNode().SetRotation(Euler(InitialCameraAngles));
}

void CameraFollowController::SetTargetTransform(Node* target) {
    _target = target;
    if (target) MoveCameraSharp(target->Position());
}

void CameraFollowController::OnLateUpdate() {
    if (!_target || !_shouldFollowTarget) return;
    const Vec3 goal = _target->Position() + offset;
    Vec3 position = GetNode().Position();
    for (int axis = 0; axis < 3; ++axis) {
        if (!followedAxes[axis]) continue;
        position[axis] =
            SmoothDamp(position[axis], goal[axis], _referenceVelocity[axis], smoothTimes[axis], Time::Delta());
    }
    GetNode().SetPosition(position);
}

void CameraFollowController::StartWinSequence(Action onComplete) {
    StopWinSequence();
    _winSequence = NewSequence()
                       .Insert(0, GetNode().TweenLocalMoveBy(WinMoveOffset, WinSeconds))
                       .Insert(0, GetNode().TweenLocalRotateBy(WinRotateOffset, WinSeconds));
    _winSequence.OnComplete(std::move(onComplete));
}

}  // namespace tandix
