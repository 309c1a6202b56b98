#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class Body2D;
class MeshRenderer;
struct Collision2D;
struct KitTemplate;

enum class ObstacleTypes : std::uint8_t { Saw = 1, Spike = 2, Laser = 3, Shredder = 4, Projectile = 5 };

/// Base of the course's moving pieces: a body in the wall plane and a filter on the tags that count as the player.
class BaseCollidableController : public Component {
public:
    std::vector<std::string> CollideTags{"SearchTrigger", "Leader", "Follower"};

    virtual void OnHitPlayerWithTriggerEnter(Body2D& /*other*/) {}
    virtual void OnHitPlayerWithCollisionEnter(const Collision2D& /*collision*/) {}
    virtual void MoveRigidbodyByMoveVector(Vec2 moveVector);
    virtual void MoveRigidbodyByTargetVector(Vec2 targetVector);
    virtual void RotateRigidbodyByRotateAngle(float degrees);
    virtual void RotateRigidbodyByTargetAngle(Quat targetRotation);

    /// For a wrapper on a child collider.
    void ForwardTrigger(Body2D& other);
    void ForwardCollision(const Collision2D& collision);
    Body2D* Rigidbody() const { return _rigidbody; }

protected:
    void OnCreate() override;
    bool Counts(const Node& other) const;
    Vec2 BodyPoint() const;

    Body2D* _rigidbody = nullptr;
};

/// Runs round a circle: angle 0 straight above the centre, growing clockwise.
struct CirclePath {
    Node* MoveCenterTransform = nullptr;
    float MoveRadius = 1, MoveTotalTime = 4, MoveStartTime = 0;
    float MoveSpeed = 0, MoveAngle = 0;  // derived, radians

    void SetUp() {
        MoveSpeed = 2 * glm::pi<float>() / MoveTotalTime;
        MoveAngle = MoveStartTime / MoveTotalTime * 2 * glm::pi<float>();
    }
    Vec2 Point(float angle) const;
};

/// Runs to and fro between two points, a one-way run taking `MoveTotalTime`.
struct StraightPath {
    Node* MoveStartTransform = nullptr;
    Node* MoveEndTransform = nullptr;
    float MoveTotalTime = 2, MoveStartTime = 0;
    double MoveStartTimeOffset = 0;

    /// 0 to 1 and back, with a period of 2.
    static float Triangle(float phase);
    Vec2 Point(float phase) const;
    float PhaseNow() const;
};

/// Where a straight rail between two points stands, how long it is and how it is turned.
struct Rail {
    Vec2 middle{0};
    float length = 0;
    float degrees = 0;
    static Rail Between(Vec2 from, Vec2 to);
    /// Lays a rail sprite (if any) of that thickness between the points, at that depth.
    static void Place(MeshRenderer* sprite, Vec2 from, Vec2 to, float height, float z);
};

/// A diamond holder that vanishes when the player touches it: on a circle, on a straight rail, or standing.
class DiamondSupportController : public BaseCollidableController {
public:
    enum class Path { Circle, Straight, Stable };
    explicit DiamondSupportController(Path path) : _path(path) {}

    CirclePath circle;
    StraightPath straight;
    MeshRenderer* MovePathSpriteRenderer = nullptr;
    float MovePathSpriteHeight = 0.03f;  // of the straight rail
    bool IsParticleEnabled = false;
    const KitTemplate* ConfettiParticleSpawnerPrefab = nullptr;

    void InitializeVariables();
    void OnHitPlayerWithTriggerEnter(Body2D& other) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    Path _path;
};

/// The three diamond supports by their path.
class DiamondSupportCircleMoveController : public DiamondSupportController {
public:
    DiamondSupportCircleMoveController() : DiamondSupportController(Path::Circle) {}
};
class DiamondSupportStraightMoveController : public DiamondSupportController {
public:
    DiamondSupportStraightMoveController() : DiamondSupportController(Path::Straight) {}
};
class DiamondSupportStableController : public DiamondSupportController {
public:
    DiamondSupportStableController() : DiamondSupportController(Path::Stable) {}
};

/// A spinning saw on a circle or a straight rail.
class SawObstacleController : public BaseCollidableController {
public:
    explicit SawObstacleController(bool onCircle) : _onCircle(onCircle) {}

    CirclePath circle;
    StraightPath straight;
    float RotateSpeed = 360;
    MeshRenderer* MovePathSpriteRenderer = nullptr;
    float MovePathSpriteHeight = 0.02f;  // of the straight rail

    void InitializeVariables();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool _onCircle;
};

/// The two saws by their path.
class SawObstacleCircleMoveController : public SawObstacleController {
public:
    SawObstacleCircleMoveController() : SawObstacleController(true) {}
};
class SawObstacleStraightMoveController : public SawObstacleController {
public:
    SawObstacleStraightMoveController() : SawObstacleController(false) {}
};

/// A spike that revolves about a centre.
class SpikeObstacleRevolveController : public BaseCollidableController {
public:
    Node* RevolveCenterTransform = nullptr;
    float RevolveSpeed = 90, RevolveStartAngle = 0;

    void InitializeVariables();
    void RotateSpikeToDefaultAngle();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Two jaws that close on each other and open again, for ever.
class ShredderObstacleStraightMoveController : public BaseCollidableController {
public:
    Body2D* ShredderMirrorRigidbody = nullptr;
    Node *MoveStartMainTransform = nullptr, *MoveEndMainTransform = nullptr;
    Node *MoveStartMirrorTransform = nullptr, *MoveEndMirrorTransform = nullptr;
    MeshRenderer *MovePathMainSpriteRenderer = nullptr, *MovePathMirrorSpriteRenderer = nullptr;
    float MoveTensionTime = 1, MoveReleaseTime = 1, MoveStartTime = 0;
    float MovePathSpriteHeight = 0.02f;
    bool MoveReleaseFirst = false;
    Vec3 MoveStartPositionOffset{0.1f, 0, 0};

    bool IsInTension() const { return _isShredderInTension; }
    void InitializeVariables();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void MoveMirrorJaw(Vec2 to);

    bool _isShredderInTension = true;
    float _moveInterpolate = 0;
};

/// A wall the laser beam stops at.
class LaserBlockerController : public Component {
public:
    Vec2 LaserBlockerSize{1, 1};
    void SetLaserBlockerSize();
};

/// A beam along its start's x axis, stopped by blockers on layer 16, with a hit effect at most twice a second.
class LaserObstacleStraightMoveController : public BaseCollidableController {
public:
    static constexpr uint32_t BlockerLayers = 1u << 16;

    Node* LaserStartTransform = nullptr;
    MeshRenderer* LaserBodySpriteRenderer = nullptr;
    Node* LaserEndpoint = nullptr;
    const KitTemplate* LaserHitParticle = nullptr;
    float LaserMaxDistance = 10, RotateSpeed = 0;
    float LaserShowParticleTimeFrequency = 0.5f, LaserBodyHeight = 0.3f;
    StraightPath straight;
    MeshRenderer* MovePathSpriteRenderer = nullptr;
    float MovePathSpriteHeight = 0.03f;

    float BeamLength() const { return _beamLength; }
    int HitEffectsShown() const { return _hitEffects; }
    void InitializeVariables();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowHitParticle(float distance, Vec2 direction);

    double _laserLastShowParticleTime = -1e9;
    float _beamLength = 0;
    int _hitEffects = 0;
};

/// Passes what a child collider meets on to the collidable above it.
class CollidableCollisionWrapper : public Component {
protected:
    void OnStart() override;
};

}  // namespace tandix
