/*
 * Resets the camera to its starting pose, moves it smoothly after a target in late update, and
 * plays the tween for a win. Following needs a live target, the follow status and at least one
 * enabled axis; the axes are all off by default.
 */
#include "gameplay/camera/CameraFollowController.h"

#include "platform/runtime/SmoothDamp.h"

namespace tandix {
namespace {

constexpr float WinSeconds = 0.8f;

}  // namespace

void CameraFollowController::PrepareCamera() {
    StopWinSequence();
    // Speed left over from an earlier follow would otherwise push the camera at the start of the
    // next one.
    _referenceVelocityX = _referenceVelocityY = _referenceVelocityZ = 0;
    GetNode().SetPosition(_initialCameraPosition);
    GetNode().SetRotation(_initialCameraRotation);
}

void CameraFollowController::SetTargetTransform(Node* target) {
    _targetTransform = target;
    if (target) MoveCameraSharp(target->Position());
}

void CameraFollowController::OnLateUpdate() {
    if (!_targetTransform || !_shouldFollowTarget) return;
    const Vec3 goal = _targetTransform->Position() + _offset;
    Vec3 position = GetNode().Position();
    // Each axis keeps its own velocity between frames, because SmoothDamp continues from it.
    const auto follow = [&](int axis, float& velocity, float smoothTime) {
        position[axis] = SmoothDamp(position[axis], goal[axis], velocity, smoothTime, Time::Delta());
    };
    if (_followX) follow(0, _referenceVelocityX, _smoothTimeX);
    if (_followY) follow(1, _referenceVelocityY, _smoothTimeY);
    if (_followZ) follow(2, _referenceVelocityZ, _smoothTimeZ);
    GetNode().SetPosition(position);
}

void CameraFollowController::StartWinSequence(Action onComplete) {
    StopWinSequence();
    // Both tweens are inserted at 0, so the camera moves and turns together.
    _winSequence = NewSequence()
                       .Insert(0, GetNode().TweenLocalMoveBy(_winSequenceMoveOffset, WinSeconds))
                       .Insert(0, GetNode().TweenLocalRotateBy(_winSequenceRotateOffset, WinSeconds));
    _winSequence.OnComplete(std::move(onComplete));
}

}  // namespace tandix
