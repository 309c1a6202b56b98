#pragma once

#include <string>
#include <vector>

#include "legacy/crowd/CharacterAnimator.h"
#include "legacy/crowd/CrowdController.h"
#include "legacy/crowd/CrowdTypes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Component.h"

namespace tandix {

class Body2D;
class CrowdController;
class NavAgent;
class SkinBinder;
struct Collision2D;
struct SkinConfig;

/// One character of a crowd: its leader, a follower, or a vagabond waiting in a group. It walks to the crowd's
/// checkpoint, reports checkpoints, pickups and the finish line, turns the vagabonds it touches into followers, dies
/// when a car hits it and dances at the finish.
class CrowdAIController : public Component {
public:
    /// What of the body stays still: its position, its turning.
    struct RigidbodyConstraints {
        bool freezePosition = false, freezeRotation = false;
    };
    /// How an added force changes the body's velocity.
    enum class ForceMode : std::uint8_t { Force, Acceleration, Impulse, VelocityChange };

    static constexpr float ReachDistance = 2;
    static constexpr int DieLayer = 9, LeaderLayer = 21, FollowerLayer = 22, VagabondLayer = 23, TempLayer = 31;
    static constexpr float AnimatorDefaultSpeed = 0.8f;
    static constexpr float RotateAccelerationAmount = 2.8f;

    // Role looks and movement; editor values.
    Material LeaderMaterial, LeaderDieMaterial, FollowerMaterial, VagabondMaterial;
    float MoveLeaderSpeed = 6, MoveLeaderAcceleration = 30, RotateLeaderSpeed = 360;
    float MoveFollowerSpeed = 6, MoveFollowerAcceleration = 30, RotateFollowerSpeed = 360;
    float MoveVagabondSpeed = 0, MoveVagabondAcceleration = 0;
    float LeaderMass = 1, FollowerMass = 1, VagabondMass = 1;
    Vec3 DanceRotateTargetVector{0, -180, 0};
    RigidbodyConstraints LeaderRigidbodyConstraints{.freezeRotation = true};
    RigidbodyConstraints FollowerRigidbodyConstraints{.freezePosition = true, .freezeRotation = true};
    RigidbodyConstraints VagabondRigidbodyConstraints{.freezePosition = true, .freezeRotation = true};
    RigidbodyConstraints DieRigidbodyConstraints{};

    void InitializeCrowdAI(CrowdController* crowdController, CrowdTypes crowdType, const SkinConfig* skinConfig);
    void BindSkin(const SkinConfig* skinConfig);
    void BindSkinInGame(const SkinConfig* skinConfig);
    void ResetVariables();
    void InitializeVariables();
    void SetAsLeader(bool fromFollower);
    void SetAsFollower(bool fromVagabond);
    void SetAsVagabond();

    void MoveAI(Node& target);
    void StopAI();
    void ReleaseAI();
    void ReachCheckpoint();
    void MoveCheckpoint() { _isReachedCheckpoint = false; }
    void RotateAI();

    void DieAI();
    void RagdollAI(Vec3 collisionPoint, Vec3 collisionDirection, Vec3 collisionRelativeVelocity);
    void DanceAI();
    void DestroyAI();
    void WaitAndChangeLayer();

    void ChangeLayerAndTag();
    void ChangeMaterial();
    void StartLerpMaterialColorLoop(float smoothness, float durationInSeconds, Material startMaterial,
                                    Material endMaterial);
    void StopLerpMaterialColorLoop();
    // Booster-mode colour hooks; they change nothing.
    void ChangeMaterialColor(Color) {}
    void ResetMaterialColor() {}

    // Physics of the member's body: x and z on the ground, y its height while thrown.
    void SetRigidbodyKinematicStatus(bool isKinematic);
    void SetRigidbodyConstraints(RigidbodyConstraints constraints);
    void SetRigidbodyMass(float mass);
    void ApplyRigidbodyForce(Vec3 force);
    void ApplyRigidbodyForce(Vec3 force, ForceMode forceMode);
    void ApplyRigidbodyTorque(Vec3 torque);
    void ApplyRigidbodyForceAtPosition(Vec3 force, Vec3 position);
    void ApplyHorizontalVelocity(float amount);
    void ApplyVerticalVelocity(float amount);
    void AppendRigidbodyPosition(Vec3 offset);
    // Only a leader's velocity is set from outside.
    void SetVelocity(Vec3 velocity);
    void SetVelocityX(float value);
    void SetVelocityY(float value);
    void SetVelocityZ(float value);
    Vec3 GetVelocity() const;
    float GetVelocityX() const;
    float GetVelocityY() const;
    float GetVelocityZ() const;
    Vec3 GetRigidbodyPosition() const;
    Vec3 Spin() const { return _spin; }

    CrowdTypes Role() const { return _crowdType; }
    CrowdController* Crowd() const { return _crowdController.Get(); }
    void SetCrowd(CrowdController* crowd) { _crowdController = crowd; }
    bool IsDead() const { return _isDead; }
    bool IsDestroyed() const { return _isDestroyed; }
    bool IsFinishedLevel() const { return _isFinishedLevel; }
    bool IsReachedCheckpoint() const { return _isReachedCheckpoint; }
    void SetReachedCheckpoint(bool reached) { _isReachedCheckpoint = reached; }
    const CharacterAnimator& Animator() const { return _animator; }
    const Material& CurrentMaterial() const;
    bool IsFading() const;
    float Lift() const { return _lift; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnTrigger(Body2D& other);
    void OnCollision(const Collision2D& collision);
    /// Only a waiting vagabond keeps the agent's position and rotation updates on.
    void DisableAgent(bool keepUpdates = false);
    Task LerpMaterialColorLoop(float smoothness, float durationInSeconds, Material startMaterial, Material endMaterial);
    Task StopAnimatorLater();
    Task ChangeLayerLater();
    void AddLiftSpeed(float change);

    CrowdTypes _crowdType = CrowdTypes::Follower;
    Handle<CrowdController> _crowdController;
    const SkinConfig* _currentSkinConfig = nullptr;
    bool _isDead = false, _isDestroyed = false, _isFinishedLevel = false, _isReachedCheckpoint = false;
    Handle<Node> _lastHitCar;
    TaskHandle _lerpMaterialColorCoroutine;
    float _leaderDesiredRotationY = 0;
    std::vector<Material> _cloneMaterials;
    std::vector<Color> _initialNormalColors, _initialEmissionColors;
    CharacterAnimator _animator;
    Body2D* _body = nullptr;
    NavAgent* _agent = nullptr;
    SkinBinder* _skinBinder = nullptr;
    MeshRenderer* _look = nullptr;
    float _lift = 0, _liftSpeed = 0;  // height above the ground while thrown
    Vec3 _spin{0};
};

}  // namespace tandix
