/*
 * Runs one crowd member through its roles, movement, collisions, death and finish dance.
 * InitializeCrowdAI binds the skin, clears the state, copies the look's material and then applies
 * a role, which sets agent, body, layer and material together. The body's trigger and collision
 * events drive recruiting, pickups and death, and are passed on to the crowd controller. Motion is
 * split in two: the 2D body holds ground x and z, while _lift and _liftSpeed hold the height that
 * OnUpdate integrates. Body, agent, look and crowd may each be null, and the code checks before
 * using them.
 */
#include "legacy/crowd/CrowdAIController.h"

#include <cmath>

#include "core/tasks/ZundCoroutineController.h"
#include "economy/skins/SkinBinder.h"
#include "legacy/common/KitPool.h"
#include "legacy/common/MaterialLerp.h"
#include "legacy/crowd/CrowdController.h"
#include "legacy/crowd/NavAgent.h"
#include "legacy/crowd/VagabondGroup.h"
#include "platform/physics2d/Body2D.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

constexpr float Gravity = 20;  // of a thrown member's fall, units a second, a second
constexpr float RagdollForce = 20;
constexpr float DanceSeconds = 0.3f;

// The 2D body's y is the scene's z. Height is kept apart from the body, so y is 0 here.
Vec3 Flat(Vec2 v) {
    return {v.x, 0, v.y};
}

}  // namespace

void CrowdAIController::OnCreate() {
    _body = GetNode().Find<Body2D>();
    _agent = GetNode().Find<NavAgent>();
    _skinBinder = GetNode().FindInChildren<SkinBinder>();
    _look = GetNode().FindInChildren<MeshRenderer>();
    // A first value from the hierarchy; InitializeCrowdAI replaces it with the controller it is
    // given, null included.
    if (Node* parent = GetNode().Parent()) _crowdController = parent->FindInParents<CrowdController>();
    if (!_body) return;
    _body->OnTriggerEnter.Add(this, &CrowdAIController::OnTrigger);
    _body->OnCollisionEnter.Add(this, &CrowdAIController::OnCollision);
}

// The order matters. InitializeVariables copies the look's material, so the skin must be bound
// first, and ResetVariables empties that list and switches the agent off, so the role has to come
// last.
void CrowdAIController::InitializeCrowdAI(CrowdController* crowdController, CrowdTypes crowdType,
                                          const SkinConfig* skinConfig) {
    BindSkin(skinConfig);
    ResetVariables();
    InitializeVariables();
    _crowdController = crowdController;
    _crowdType = crowdType;
    if (crowdType == CrowdTypes::Leader) SetAsLeader(false);
    if (crowdType == CrowdTypes::Follower) SetAsFollower(false);
    if (crowdType == CrowdTypes::Vagabond) SetAsVagabond();
}

void CrowdAIController::BindSkin(const SkinConfig* skinConfig) {
    _currentSkinConfig = skinConfig;
    if (_skinBinder && skinConfig) _skinBinder->BindSkin(*skinConfig);
}

// The material copies and initial colours are taken again from the look as it stands after
// binding.
void CrowdAIController::BindSkinInGame(const SkinConfig* skinConfig) {
    BindSkin(skinConfig);
    InitializeVariables();
}

// Clears what an earlier life left behind, since DestroyAI hands the node to a pool that reuses
// it.
void CrowdAIController::ResetVariables() {
    _isDead = _isDestroyed = _isFinishedLevel = _isReachedCheckpoint = false;
    _lastHitCar = {};
    _lerpMaterialColorCoroutine = {};
    _leaderDesiredRotationY = 0;
    _cloneMaterials.clear();
    DisableAgent();
    if (_body) {
        _body->SetVelocity(Vec2(0));
        _body->SetAngularVelocity(0);
    }
    // A fresh animator also drops older flags and numbers and is enabled again after a death or
    // DestroyAI had switched it off.
    _animator = {};
    _animator.SetBool("isDead", false);
    _animator.SetBool("isWin", false);
    _animator.SetBool("isRun", false);
    _animator.Play("idle");
    // A dance turn still in progress would go on writing the rotation that is reset next.
    GetNode().KillTweens();
    GetNode().SetLocalRotation(NoRotation);
    GetNode().SetLocalScale(1);
    _lift = _liftSpeed = 0;
    _spin = Vec3(0);
}

// Takes the look's current material as the single entry of _cloneMaterials. Without a look the
// lists stay empty, and ChangeMaterial then writes nothing.
void CrowdAIController::InitializeVariables() {
    _cloneMaterials.clear();
    _initialNormalColors.clear();
    _initialEmissionColors.clear();
    if (!_look) return;
    _cloneMaterials.push_back(_look->material);
    for (const Material& material : _cloneMaterials) {
        _initialNormalColors.push_back(material.tint);
        _initialEmissionColors.push_back(material.emission);
    }
}

void CrowdAIController::DisableAgent(bool keepUpdates) {
    if (!_agent) return;
    _agent->SetEnabled(false);
    _agent->updatePosition = keepUpdates;
    _agent->updateRotation = keepUpdates;
    _agent->SetVelocity(Vec3(0));
}

// Switches on again what waiting, death or a dance had switched off: the agent, the colliders and
// the dynamic body.
void CrowdAIController::SetAsLeader(bool /*fromFollower*/) {
    _crowdType = CrowdTypes::Leader;
    if (_agent) {
        _agent->SetEnabled(true);
        _agent->updatePosition = _agent->updateRotation = true;
        _agent->SetVelocity(Vec3(0));
        _agent->speed = MoveLeaderSpeed;
        _agent->acceleration = MoveLeaderAcceleration;
    }
    _animator.speed = AnimatorDefaultSpeed;
    if (_body) {
        _body->SetCollidersEnabled(true);
    }
    SetRigidbodyMass(LeaderMass);
    SetRigidbodyKinematicStatus(false);
    SetRigidbodyConstraints(LeaderRigidbodyConstraints);
    ChangeLayerAndTag();
    // A fade still running would overwrite the role's material at its next step.
    StopLerpMaterialColorLoop();
    ChangeMaterial();
}

void CrowdAIController::SetAsFollower(bool fromVagabond) {
    _crowdType = CrowdTypes::Follower;
    if (_agent) {
        _agent->SetEnabled(true);
        _agent->updatePosition = _agent->updateRotation = true;
        _agent->SetVelocity(Vec3(0));
        _agent->speed = MoveFollowerSpeed;
        _agent->acceleration = MoveFollowerAcceleration;
    }
    _animator.speed = AnimatorDefaultSpeed;
    if (_body) {
        _body->SetCollidersEnabled(true);
    }
    SetRigidbodyMass(FollowerMass);
    SetRigidbodyKinematicStatus(false);
    SetRigidbodyConstraints(FollowerRigidbodyConstraints);  // frozen in every axis: only its agent moves it
    ChangeLayerAndTag();
    CrowdController* crowd = Crowd();
    // A recruited vagabond fades into the follower look; in booster mode, or when it was no
    // vagabond, the look changes at once.
    if (fromVagabond && !(crowd && crowd->IsInBoosterMode)) {
        StartLerpMaterialColorLoop(0.01f, 0.06f, VagabondMaterial, FollowerMaterial);
    } else {
        ChangeMaterial();
    }
}

void CrowdAIController::SetAsVagabond() {
    _crowdType = CrowdTypes::Vagabond;
    DisableAgent(true);
    _animator.speed = AnimatorDefaultSpeed;
    // A random start within the clip keeps vagabonds of one group from moving in step.
    _animator.Play("idle2", Random::Range(0.0f, 1.0f));
    if (_body) {
        _body->SetCollidersEnabled(true);
    }
    SetRigidbodyMass(VagabondMass);
    // Kinematic as well as frozen, so contacts do not push a waiting vagabond about.
    SetRigidbodyKinematicStatus(true);
    SetRigidbodyConstraints(VagabondRigidbodyConstraints);
    ChangeLayerAndTag();
    ChangeMaterial();
}

void CrowdAIController::ChangeLayerAndTag() {
    // The role's numeric value is the index, so the rows must stand in the order of CrowdTypes.
    static constexpr std::pair<int, const char*> Roles[] = {
        {LeaderLayer, "Leader"}, {FollowerLayer, "Follower"}, {VagabondLayer, "Vagabond"}};
    const auto& [layer, tag] = Roles[static_cast<size_t>(_crowdType)];
    GetNode().SetLayer(layer, false);
    GetNode().tag = tag;
}

void CrowdAIController::ChangeMaterial() {
    const Material& role = _crowdType == CrowdTypes::Leader     ? LeaderMaterial
                           : _crowdType == CrowdTypes::Follower ? FollowerMaterial
                                                                : VagabondMaterial;
    for (Material& material : _cloneMaterials) material = role;
    if (_look && !_cloneMaterials.empty()) _look->material = role;
}

const Material& CrowdAIController::CurrentMaterial() const {
    // Gives the returned reference something lasting to refer to when there is no look.
    static const Material None;
    return _look ? _look->material : None;
}

bool CrowdAIController::IsFading() const {
    return _lerpMaterialColorCoroutine.IsRunning();
}

void CrowdAIController::StartLerpMaterialColorLoop(float smoothness, float durationInSeconds, Material startMaterial,
                                                   Material endMaterial) {
    // Two fades at once would write different blends to the same look.
    StopLerpMaterialColorLoop();
    _lerpMaterialColorCoroutine = Run(LerpMaterialColorLoop(smoothness, durationInSeconds, startMaterial, endMaterial));
}

void CrowdAIController::StopLerpMaterialColorLoop() {
    _lerpMaterialColorCoroutine.Stop();
    _lerpMaterialColorCoroutine = {};
}

// The materials come by value because the coroutine runs on after its caller has returned;
// references could dangle or change in the middle of a fade.
Task CrowdAIController::LerpMaterialColorLoop(float smoothness, float durationInSeconds, Material startMaterial,
                                              Material endMaterial) {
    float progress = 0;
    // The share of the fade done per step: 0.01 over 0.06 is about 0.167, so the blends are at 0,
    // 0.167, 0.333 and so on. Smoothness must be above zero, or progress would stand still and the
    // loop would not end.
    const float increment = smoothness / durationInSeconds;
    while (progress < 1) {
        for (Material& material : _cloneMaterials) material = LerpMaterial(startMaterial, endMaterial, progress);
        if (_look && !_cloneMaterials.empty()) _look->material = _cloneMaterials.front();
        progress += increment;
        co_await Seconds(smoothness);
    }
    // The loop leaves once progress reaches 1 without blending there, so the exact end material is
    // written here.
    for (Material& material : _cloneMaterials) material = endMaterial;
    if (_look) _look->material = endMaterial;
    _lerpMaterialColorCoroutine = {};
}

// A member that has reached its checkpoint ignores the order until the flag is cleared, for
// example by MoveCheckpoint.
void CrowdAIController::MoveAI(Node& target) {
    if (_isReachedCheckpoint) return;
    // Set ahead of the agent's checks, so the run animation plays even when no path can be given.
    _animator.SetBool("isRun", true);
    if (_agent && _agent->IsEnabled() && _agent->IsOnNavMesh()) {
        _agent->SetDestination(target.Position());
        _agent->isStopped = false;
    }
}

void CrowdAIController::StopAI() {
    _animator.SetBool("isRun", false);
    if (_agent && _agent->IsEnabled() && _agent->IsOnNavMesh()) {
        _agent->ResetPath();
        _agent->isStopped = true;
    }
}

// Lets the agent go on without giving it a destination. StopAI resets the path, so after it a new
// target has to come from MoveAI.
void CrowdAIController::ReleaseAI() {
    _animator.SetBool("isRun", true);
    if (_agent) _agent->isStopped = false;
}

// Marks and halts the member as OnUpdate does on arrival, but does not report to the crowd.
void CrowdAIController::ReachCheckpoint() {
    _isReachedCheckpoint = true;
    StopAI();
}

void CrowdAIController::OnUpdate() {
    // Stands before the returns below because a dead member still has to fly and fall. Speed
    // changes before height: at speed 8 and a step of 0.05 seconds, the speed drops to 7 and the
    // lift grows by 0.35.
    if (_lift > 0 || _liftSpeed > 0) {
        const float dt = Time::Delta();
        _liftSpeed -= Gravity * dt;
        _lift = std::max(0.0f, _lift + _liftSpeed * dt);
        // Landing clears the speed, so this block is skipped from the next frame on and the spin
        // stops turning the member, though _spin keeps its value.
        if (_lift == 0) _liftSpeed = 0;
        Vec3 at = GetNode().Position();
        at.y = _lift;
        GetNode().SetPosition(at);
        // The step is multiplied from the left, so the spin turns about the parent's axes, not the
        // member's own.
        GetNode().SetLocalRotation(Euler(_spin * dt) * GetNode().LocalRotation());
    }
    CrowdController* crowd = Crowd();
    if (!crowd || !crowd->ShouldCrowdMove || _crowdType == CrowdTypes::Vagabond) return;
    if (_isDead || _isDestroyed || _isReachedCheckpoint) return;
    Node* checkpoint = crowd->CurrentCheckPoint;
    if (!checkpoint || glm::distance(GetNode().Position(), checkpoint->Position()) > ReachDistance) return;
    // Set before the report, so the crowd already sees the member as arrived and later frames do
    // not report it again.
    _isReachedCheckpoint = true;
    StopAI();
    crowd->ReachCheckpoint(*this);
}

void CrowdAIController::RotateAI() {
    if (_leaderDesiredRotationY > 0) {
        _leaderDesiredRotationY -= RotateAccelerationAmount;
    } else if (_leaderDesiredRotationY < 0) {
        _leaderDesiredRotationY += RotateAccelerationAmount;
    }
    // Turns the node towards the target by at most `most` degrees.
    const auto turnTowards = [this](Quat target, float most) {
        const Quat current = GetNode().Rotation();
        // A quaternion and its negative are the same rotation, so the sign of the dot product is
        // dropped.
        const float dot = std::abs(glm::dot(current, target));
        // The angle is twice the arc cosine of the dot product: 0.7071 gives 90 degrees. Nearly
        // equal rotations count as 0, which keeps the division below from dividing by zero.
        const float angle = dot > 0.999999f ? 0 : glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
        // With 90 degrees to go and 6 allowed, the slerp covers a fifteenth of the way; the cap at
        // 1 keeps it from passing the target.
        GetNode().SetRotation(angle == 0 ? target : glm::slerp(current, target, std::min(1.0f, most / angle)));
    };
    CrowdController* crowd = Crowd();
    // Followers copy the leader's rotation, and a leader turns to its own desired yaw. A vagabond
    // is not turned.
    if (_crowdType == CrowdTypes::Follower && crowd && crowd->CrowdLeader) {
        turnTowards(crowd->CrowdLeader->GetNode().Rotation(), RotateFollowerSpeed * Time::Delta());
    } else if (_crowdType == CrowdTypes::Leader) {
        turnTowards(Euler({0, _leaderDesiredRotationY, 0}), RotateLeaderSpeed * Time::Delta());
    }
}

void CrowdAIController::OnTrigger(Body2D& other) {
    const std::string& tag = other.GetNode().tag;
    CrowdController* crowd = Crowd();
    if (tag == "VagabondGroup") {
        VagabondGroup* group = other.GetNode().Find<VagabondGroup>();
        if (!group || !crowd) return;
        // Looping over a copy keeps the loop valid while members are removed from the group.
        const std::vector<Handle<CrowdAIController>> waiting = group->GetVagabondGroupList();
        for (const Handle<CrowdAIController>& handle : waiting) {
            CrowdAIController* vagabond = handle.Get();
            if (!vagabond) continue;
            group->RemoveVagabondFromGroup(*vagabond);
            crowd->AddAIToCrowd(*vagabond);
            // Must be set before SetAsFollower, which asks the crowd about booster mode to choose
            // between a fade and an instant change.
            vagabond->_crowdController = crowd;
            vagabond->GetNode().SetParent(crowd->GetNode(), true);
            vagabond->SetAsFollower(true);
            // A crowd already on its way sends the recruit to the same checkpoint; in a halted one
            // the recruit stays put.
            if (crowd->IsMoving && !crowd->IsInCheckpoint && crowd->CurrentCheckPoint)
                vagabond->MoveAI(*crowd->CurrentCheckPoint);
        }
        group->DestroyVagabondGroup();
    } else if (!crowd) {
        return;
    } else if (tag == "Diamond") {
        crowd->CollectDiamond(other.GetNode());
    } else if (tag == "Bonus") {
        crowd->CollectBonus(other.GetNode());
    } else if (tag == "FinishLine") {
        crowd->FinishLevel();
    }
}

void CrowdAIController::OnCollision(const Collision2D& collision) {
    if (!collision.other || collision.other->GetNode().tag != "Car") return;
    Node& car = collision.other->GetNode();
    // Further contacts with the same car are ignored. A different car throws the member again,
    // although DieAI takes effect only once.
    if (_lastHitCar.Get() == &car) return;
    _lastHitCar = car;
    // Points from the car to the member, so the throw leads away from the car.
    const Vec3 direction = GetNode().Position() - car.Position();
    // Has to come before the throw: it makes the body dynamic and replaces the role's constraints,
    // which for a follower freeze its position.
    DieAI();
    RagdollAI(Flat(collision.point), direction, Flat(collision.relativeVelocity));
}

void CrowdAIController::DieAI() {
    // The exchange sets the flag and returns its old value, so a second call ends here.
    if (std::exchange(_isDead, true)) return;
    GetNode().SetLayer(DieLayer, false);
    if (CrowdController* crowd = Crowd()) {
        // The member leaves first, so the change of leader runs on a crowd without it.
        crowd->RemoveAIFromCrowd(*this);
        if (_crowdType == CrowdTypes::Leader) crowd->ChangeCrowdLeader();
    }
    if (_body) {
        _body->SetVelocity(Vec2(0));
        _body->SetAngularVelocity(0);
    }
    SetRigidbodyKinematicStatus(false);
    SetRigidbodyConstraints(DieRigidbodyConstraints);
    StopLerpMaterialColorLoop();
    DisableAgent();
    // The fade starts from the leader's material whatever role the member had.
    StartLerpMaterialColorLoop(0.01f, 0.06f, LeaderMaterial, LeaderDieMaterial);
}

void CrowdAIController::RagdollAI(Vec3 /*collisionPoint*/, Vec3 collisionDirection, Vec3 collisionRelativeVelocity) {
    if (_body) {
        _body->SetVelocity(Vec2(0));
        _body->SetAngularVelocity(0);
    }
    _liftSpeed = 0;
    _spin = Vec3(0);
    const float length = glm::length(collisionDirection);
    // When car and member are at almost the same spot there is no usable direction; a zero vector
    // avoids the division and leaves just the upward throw.
    const Vec3 n = length > 1e-5f ? collisionDirection / length : Vec3(0);
    const float up = Random::Range(0.25f, 0.6f);
    // With a mass of 1 the upward speed lies between 20 * 0.25 = 5 and 20 * 0.6 = 12, which under
    // Gravity peaks at about 0.6 to 3.6 units.
    const Vec3 force{RagdollForce * n.x, RagdollForce * up, RagdollForce * n.z};
    ApplyRigidbodyForce(force);
    // The y part gives a factor from 1.1 to 2. OnCollision passes a flat vector whose y is 0, so
    // the clamp yields 1 and the strength lies between 6.6 and 8.8.
    const float strength = Random::Range(6.0f, 8.0f) * (std::clamp(collisionRelativeVelocity.y, 1.0f, 10.0f) / 10 + 1);
    ApplyRigidbodyTorque(strength * n);
    _animator.Play("die");
    // The delayed call may come after the member is gone or has been reset for reuse, hence the
    // handle and the second look at _isDead.
    Handle<CrowdAIController> self(this);
    ZundCoroutineController::DoAfterGivenTime(2, {Unowned, [self] {
                                                      if (self && self->_isDead) self.Get()->_animator.enabled = false;
                                                  }});
}

void CrowdAIController::ApplyRigidbodyForce(Vec3 force) {
    ApplyRigidbodyForce(force, ForceMode::Impulse);
}

void CrowdAIController::ApplyRigidbodyForce(Vec3 force, ForceMode forceMode) {
    // The ground plane carries the sideways part; the upward part throws the member into the air.
    const float mass = _body ? std::max(_body->Mass(), 1e-3f) : 1;
    Vec3 impulse = force;
    // Each mode is turned into an impulse. A VelocityChange of 3 on a mass of 2 becomes 6, and
    // dividing by the mass gives 3 again.
    if (forceMode == ForceMode::Force || forceMode == ForceMode::Acceleration) impulse *= Time::FixedDelta;
    if (forceMode == ForceMode::Acceleration || forceMode == ForceMode::VelocityChange) impulse *= mass;
    if (_body) _body->AddImpulse({impulse.x, impulse.z});
    // The 2D body has no height, so the upward part is turned into a speed here and kept outside
    // it.
    AddLiftSpeed(impulse.y / mass);
}

void CrowdAIController::AddLiftSpeed(float change) {
    _liftSpeed += change;
    // Marks the member as off the ground at once, before the next OnUpdate has moved it.
    if (_liftSpeed > 0 && _lift == 0) _lift = 1e-4f;
}

void CrowdAIController::ApplyRigidbodyTorque(Vec3 torque) {
    // Added straight to the spin with no mass or inertia, and converted from radians to degrees: 1
    // adds about 57.3 degrees a second.
    _spin += glm::degrees(torque);
}

void CrowdAIController::ApplyRigidbodyForceAtPosition(Vec3 force, Vec3 position) {
    ApplyRigidbodyForce(force);
    // The arm from the member's position crossed with the force: an arm of (1, 0, 0) and a force
    // of (0, 0, 2) give a torque of (0, -2, 0).
    ApplyRigidbodyTorque(glm::cross(position - GetNode().Position(), force));
}

void CrowdAIController::ApplyHorizontalVelocity(float amount) {
    // The body's own y is ground z, which is kept as it was.
    if (_body) _body->SetVelocity({amount, _body->Velocity().y});
}

void CrowdAIController::ApplyVerticalVelocity(float amount) {
    // Cleared first so that the amount replaces the vertical speed instead of adding to it.
    _liftSpeed = 0;
    AddLiftSpeed(amount);
}

void CrowdAIController::AppendRigidbodyPosition(Vec3 offset) {
    if (_body) {
        _body->SetPosition(_body->Position() + Vec2(offset.x, offset.z));
    } else {
        GetNode().SetPosition(GetNode().Position() + Vec3(offset.x, 0, offset.z));
    }
    // Height goes through _lift, because OnUpdate writes y from it while the member is in the air
    // and would undo a height set on the node alone.
    _lift = std::max(0.0f, _lift + offset.y);
    Vec3 at = GetNode().Position();
    at.y = _lift;
    GetNode().SetPosition(at);
}

void CrowdAIController::SetRigidbodyConstraints(RigidbodyConstraints constraints) {
    if (!_body) return;
    _body->SetPositionFrozen(constraints.freezePosition);
    _body->SetFixedRotation(constraints.freezeRotation);
}

void CrowdAIController::SetRigidbodyMass(float mass) {
    if (_body) _body->SetMass(mass);
}

void CrowdAIController::DanceAI() {
    if (std::exchange(_isFinishedLevel, true)) return;
    // With a kinematic body, no colliders and the agent off, neither contacts nor steering disturb
    // the turn.
    SetRigidbodyKinematicStatus(true);
    if (_body) {
        _body->SetCollidersEnabled(false);
        _body->SetVelocity(Vec2(0));
        _body->SetAngularVelocity(0);
    }
    DisableAgent();
    // To the finish pose whichever way the member faced, angle by angle as written (it may turn past a full turn).
    Node& node = GetNode();
    Tween::To(
        &node, [&node] { return ToEuler(node.LocalRotation()); },
        [&node](Vec3 angles) { node.SetLocalRotation(Euler(angles)); }, DanceRotateTargetVector, DanceSeconds)
        .OnComplete(this, [this] {
            // The win animation waits until the turn has ended.
            _animator.speed = AnimatorDefaultSpeed;
            _animator.SetBool("isWin", true);
        });
}

void CrowdAIController::DestroyAI() {
    if (std::exchange(_isDestroyed, true)) return;
    _animator.enabled = false;
    // The pool deactivates the node and keeps it for reuse, so the component is still there for
    // the skin to be removed afterwards.
    KitPool::Get().Despawn(GetNode());
    if (_skinBinder) _skinBinder->DestroySkin();
}

void CrowdAIController::WaitAndChangeLayer() {
    Run(ChangeLayerLater());
}

Task CrowdAIController::ChangeLayerLater() {
    co_await Seconds(0.5f);
    GetNode().SetLayer(TempLayer, false);
}

void CrowdAIController::SetRigidbodyKinematicStatus(bool isKinematic) {
    if (!_body) return;
    _body->SetKind(isKinematic ? BodyKind2D::Kinematic : BodyKind2D::Dynamic);
    // The bullet flag follows the kind, so it does not outlast a switch to kinematic.
    _body->SetBullet(!isKinematic);
}

void CrowdAIController::SetVelocity(Vec3 velocity) {
    if (_crowdType != CrowdTypes::Leader) return;
    if (_body) _body->SetVelocity({velocity.x, velocity.z});
    ApplyVerticalVelocity(velocity.y);
}

void CrowdAIController::SetVelocityY(float value) {
    if (_crowdType == CrowdTypes::Leader) ApplyVerticalVelocity(value);
}

void CrowdAIController::SetVelocityZ(float value) {
    if (_crowdType == CrowdTypes::Leader && _body) _body->SetVelocity({_body->Velocity().x, value});
}

void CrowdAIController::SetVelocityX(float value) {
    if (_crowdType == CrowdTypes::Leader && _body) _body->SetVelocity({value, _body->Velocity().y});
}

Vec3 CrowdAIController::GetVelocity() const {
    Vec3 velocity = _body ? Flat(_body->Velocity()) : Vec3(0);
    velocity.y = _liftSpeed;
    return velocity;
}

// Answers for each role, while the y and z getters give 0 unless the member is the leader.
float CrowdAIController::GetVelocityX() const {
    return GetVelocity().x;
}

float CrowdAIController::GetVelocityY() const {
    return _crowdType == CrowdTypes::Leader ? _liftSpeed : 0;
}

float CrowdAIController::GetVelocityZ() const {
    return _crowdType == CrowdTypes::Leader ? GetVelocity().z : 0;
}

Vec3 CrowdAIController::GetRigidbodyPosition() const {
    // Read from the node and not the body, so it includes the height and works without a body.
    return GetNode().Position();
}

}  // namespace tandix
