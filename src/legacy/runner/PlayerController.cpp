/*
 * Puts a runner at its start and passes velocities, forces and constraints on to the flat body
 * found on its node at creation. Without a body those calls do nothing. InitializePlayer leaves
 * the body kinematic, so forces move the runner only after SetRigidbodyStatus(true).
 */
#include "legacy/runner/PlayerController.h"

#include "core/util/CommonUtil.h"
#include "platform/physics2d/Body2D.h"

namespace tandix {

void PlayerController::OnCreate() {
    _rigidbody2D = GetNode().Find<Body2D>();
}

void PlayerController::InitializePlayer() {
    _isPlayerDied = _isPlayerFinishedLevel = false;
    GetNode().SetPosition({PlayerInitialPosition, 0});
    GetNode().SetRotation(NoRotation);
    _playerAnimator.Play("air_blendtree");
    GetNode().SetActive(true);
    SetPlayerLayer(false);
    // A kinematic body still moves by its velocity, so speed and spin left from an earlier run are
    // cleared here, or the runner would drift off its start.
    ResetVelocity();
    ResetAngularVelocity();
    SetRigidbodyStatus(false);
    SetRigidbodyConstraints(RigidbodyConstraintsNormal);
}

void PlayerController::SetRigidbodyConstraints(RigidbodyConstraints2D constraints) {
    // Stored before the body is checked, so RigidbodyConstraints() reports the last request even
    // when there is no body.
    _constraints = constraints;
    if (!_rigidbody2D) return;
    _rigidbody2D->SetFrozenX(constraints.freezePositionX);
    _rigidbody2D->SetFixedRotation(constraints.freezeRotation);
}

void PlayerController::SetPlayerLayer(bool isDied) {
    // Covers the children too, so the runner's parts change layer together.
    CommonUtil::SetLayerRecursively(GetNode(), isDied ? PlayerDieLayer : PlayerLayer);
}

void PlayerController::ResetVelocity() {
    if (_rigidbody2D) _rigidbody2D->SetVelocity(Vec2(0));
}

void PlayerController::ResetAngularVelocity() {
    if (_rigidbody2D) _rigidbody2D->SetAngularVelocity(0);
}

void PlayerController::SetRigidbodyStatus(bool isOpen) {
    if (_rigidbody2D) _rigidbody2D->SetKind(isOpen ? BodyKind2D::Dynamic : BodyKind2D::Kinematic);
}

void PlayerController::SetRigidbodyLinearDrag(float drag) {
    if (_rigidbody2D) _rigidbody2D->SetLinearDamping(drag);
}

void PlayerController::ApplyRigidbodyForce(Vec2 force) {
    if (_rigidbody2D) _rigidbody2D->AddForce(force);
}

void PlayerController::ApplyRigidbodyForceAtPosition(Vec2 force, Vec2 position) {
    if (_rigidbody2D) _rigidbody2D->AddForceAtPosition(force, position);
}

void PlayerController::ApplyRigidbodyTorque(float torque) {
    if (_rigidbody2D) _rigidbody2D->AddTorque(torque);
}

void PlayerController::ApplyHorizontalVelocity(float amount) {
    // Replaces x and keeps y, so a jump or fall under way goes on undisturbed.
    // ApplyVerticalVelocity does the reverse.
    if (_rigidbody2D) _rigidbody2D->SetVelocity({amount, _rigidbody2D->Velocity().y});
}

void PlayerController::ApplyVerticalVelocity(float amount) {
    if (_rigidbody2D) _rigidbody2D->SetVelocity({_rigidbody2D->Velocity().x, amount});
}

void PlayerController::OnUpdate() {
    if (_isPlayerDied || _isPlayerFinishedLevel || !_rigidbody2D) return;
    // Hands the vertical speed to the animator, whose air animation InitializePlayer started.
    _playerAnimator.SetFloat("velocityY", _rigidbody2D->Velocity().y);
}

}  // namespace tandix
