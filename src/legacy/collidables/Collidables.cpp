/*
 * Moves the obstacles and diamond supports of a level and reports what they touch. The base
 * controller subscribes to its body's events, passes on those whose tag is listed in CollideTags,
 * and offers the move and turn helpers. Each subclass calls the base OnCreate and then
 * InitializeVariables, which places its rail and its starting point; OnUpdate works out the next
 * place from a circle, a straight path or a turn about a centre and hands it to the helpers. Those
 * update both the body and the node, and the node's position is what later frames read back.
 */
#include "legacy/collidables/Collidables.h"

#include <algorithm>
#include <cmath>

#include "legacy/common/KitLooks.h"
#include "legacy/common/KitPool.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Time.h"

namespace tandix {
namespace {

constexpr float SawRailZ = 0.378f;

Vec2 Flat(const Node* node) {
    const Vec3 p = node->Position();
    return {p.x, p.y};
}

// Measures where the node's x axis points after rotation and maps it to 0 up to 360 degrees: atan2
// gives -90 for an axis pointing down, which becomes 270.
float ZAngle(const Node& node) {
    const Vec3 right = node.Rotation() * Vec3(1, 0, 0);
    const float degrees = glm::degrees(std::atan2(right.y, right.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

void PlaceRing(MeshRenderer* rail, Vec2 centre, float diameter, float z) {
    if (!rail) return;
    rail->GetNode().SetPosition({centre, z});
    rail->GetNode().SetLocalScale({diameter, diameter, 0});
}

}  // namespace

// The angle is in radians and starts at the top, growing clockwise: 0 gives centre + (0, r) and a
// quarter turn gives centre + (r, 0). Without a centre node the circle lies around the origin.
Vec2 CirclePath::Point(float angle) const {
    const Vec2 centre = MoveCenterTransform ? Flat(MoveCenterTransform) : Vec2(0);
    return {centre.x + MoveRadius * std::sin(angle), centre.y + MoveRadius * std::cos(angle)};
}

float StraightPath::Triangle(float phase) {
    const float r = std::clamp(phase - 2 * std::floor(phase / 2), 0.0f, 2.0f);
    return 1 - std::abs(r - 1);
}

Vec2 StraightPath::Point(float phase) const {
    const Vec2 from = MoveStartTransform ? Flat(MoveStartTransform) : Vec2(0);
    // A missing end node falls back to the start, so the path shrinks to a point and the object
    // stands still.
    const Vec2 to = MoveEndTransform ? Flat(MoveEndTransform) : from;
    return from + Triangle(phase) * (to - from);
}

// MoveTotalTime is the time of one way, not of the round trip, and must not be zero. With a total
// of 2 s and a start time of 1 s, the phase 3 s after the offset is (3 + 1) / 2 = 2, which is back
// at the start.
float StraightPath::PhaseNow() const {
    return static_cast<float>((Time::Now() - MoveStartTimeOffset + MoveStartTime) / MoveTotalTime);
}

// From (0, 0) to (3, 4) the middle is (1.5, 2), the length 5 and the angle about 53 degrees.
Rail Rail::Between(Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    return {(from + to) / 2.0f, glm::length(d), glm::degrees(std::atan2(d.y, d.x))};
}

void Rail::Place(MeshRenderer* sprite, Vec2 from, Vec2 to, float height, float z) {
    if (!sprite) return;
    const Rail placed = Between(from, to);
    Node& node = sprite->GetNode();
    node.SetPosition({placed.middle, z});
    // The length goes straight into the x scale, so the sprite has to be one unit wide for the
    // rail to reach both ends.
    node.SetLocalScale({placed.length, height, 0});
    node.SetLocalEuler({0, 0, placed.degrees});
}

// Without a body there are no events to subscribe to, and the move helpers then fall back to
// moving the node.
void BaseCollidableController::OnCreate() {
    _rigidbody = GetNode().Find<Body2D>();
    if (!_rigidbody) return;
    _rigidbody->OnTriggerEnter.Add(this, &BaseCollidableController::ForwardTrigger);
    _rigidbody->OnCollisionEnter.Add(this, &BaseCollidableController::ForwardCollision);
}

// Tags must match exactly, and an empty list lets nothing through.
bool BaseCollidableController::Counts(const Node& other) const {
    return std::ranges::find(CollideTags, other.tag) != CollideTags.end();
}

// Entry point for the controller's own body and for CollidableCollisionWrapper, so both go through
// the same tag test.
void BaseCollidableController::ForwardTrigger(Body2D& other) {
    if (Counts(other.GetNode())) OnHitPlayerWithTriggerEnter(other);
}

void BaseCollidableController::ForwardCollision(const Collision2D& collision) {
    if (collision.other && Counts(collision.other->GetNode())) OnHitPlayerWithCollisionEnter(collision);
}

Vec2 BaseCollidableController::BodyPoint() const {
    return Flat(&GetNode());
}

// Jumps by an offset from the present place, unlike the next helper, which takes an absolute
// target and asks the body for a kinematic move.
void BaseCollidableController::MoveRigidbodyByMoveVector(Vec2 moveVector) {
    const Vec2 to = BodyPoint() + moveVector;
    if (_rigidbody) {
        _rigidbody->SetPosition(to);
    } else {
        GetNode().SetPosition({to, 0});
    }
}

void BaseCollidableController::MoveRigidbodyByTargetVector(Vec2 targetVector) {
    if (_rigidbody) {
        _rigidbody->MovePosition(targetVector);
    }
    // BodyPoint reads the node, so setting it here also lets the next update see the target as
    // reached. The shredder's arrival test depends on that.
    GetNode().SetPosition({targetVector, 0});  // drawn where it will stand after the step
}

void BaseCollidableController::RotateRigidbodyByRotateAngle(float degrees) {
    GetNode().SetLocalRotation(GetNode().LocalRotation() * Euler({0, 0, degrees}));
}

void BaseCollidableController::RotateRigidbodyByTargetAngle(Quat targetRotation) {
    // The body takes a single angle in the plane, so just the z part of the rotation reaches it.
    if (_rigidbody) _rigidbody->MoveRotation(ToEuler(targetRotation).z);
    GetNode().SetRotation(targetRotation);  // drawn as it will stand after the step
}

// Diamond supports

void DiamondSupportController::OnCreate() {
    BaseCollidableController::OnCreate();
    InitializeVariables();
}

void DiamondSupportController::InitializeVariables() {
    if (_path == Path::Circle) {
        // SetUp comes first because the ring and the starting point below read the circle's
        // values.
        circle.SetUp();
        // Point(0) is the top of the circle, so stepping down by one radius gives its centre, with
        // or without a centre node.
        PlaceRing(MovePathSpriteRenderer, circle.Point(0) - Vec2(0, circle.MoveRadius), 2 * circle.MoveRadius, 0);
        GetNode().SetPosition({circle.Point(circle.MoveAngle), 0});
    } else if (_path == Path::Straight) {
        // The clock starts now, so PhaseNow begins at MoveStartTime / MoveTotalTime, the same
        // phase that places the node below, and the first update causes no jump.
        straight.MoveStartTimeOffset = Time::Now();
        if (straight.MoveStartTransform && straight.MoveEndTransform)
            Rail::Place(MovePathSpriteRenderer, Flat(straight.MoveStartTransform), Flat(straight.MoveEndTransform),
                        MovePathSpriteHeight, 0);
        GetNode().SetPosition({straight.Point(straight.MoveStartTime / straight.MoveTotalTime), 0});
    }
}

void DiamondSupportController::OnUpdate() {
    if (_path == Path::Circle) {
        // The angle is accumulated per frame rather than computed from the clock, so a change of
        // MoveSpeed alters the pace without making the support jump.
        circle.MoveAngle += circle.MoveSpeed * Time::Delta();
        MoveRigidbodyByTargetVector(circle.Point(circle.MoveAngle));
    } else if (_path == Path::Straight) {
        MoveRigidbodyByTargetVector(straight.Point(straight.PhaseNow()));
    }
}

void DiamondSupportController::OnHitPlayerWithTriggerEnter(Body2D& /*other*/) {
    // Confetti belongs to the stable kind alone; the moving ones just vanish. The particle is
    // spawned from the pool, not under this node, which is switched off right after.
    if (_path == Path::Stable && IsParticleEnabled && ConfettiParticleSpawnerPrefab) {
        KitPool::Get().PlayParticle(*ConfettiParticleSpawnerPrefab, GetNode().Position(), NoRotation, 2.5f);
    }
    GetNode().SetActive(false);
}

// Saws

void SawObstacleController::OnCreate() {
    BaseCollidableController::OnCreate();
    InitializeVariables();
}

void SawObstacleController::InitializeVariables() {
    if (_onCircle) {
        circle.SetUp();
        // Saw rails use a scale of 0.45 per unit of radius, where the diamond supports use 2, so
        // the two ring sprites are not interchangeable.
        PlaceRing(MovePathSpriteRenderer, circle.Point(0) - Vec2(0, circle.MoveRadius), 0.45f * circle.MoveRadius,
                  SawRailZ);
        GetNode().SetPosition({circle.Point(circle.MoveAngle), 0});
    } else {
        straight.MoveStartTimeOffset = Time::Now();
        if (straight.MoveStartTransform && straight.MoveEndTransform)
            Rail::Place(MovePathSpriteRenderer, Flat(straight.MoveStartTransform), Flat(straight.MoveEndTransform),
                        MovePathSpriteHeight, SawRailZ);
        GetNode().SetPosition({straight.Point(straight.MoveStartTime / straight.MoveTotalTime), 0});
    }
}

void SawObstacleController::OnUpdate() {
    if (_onCircle) {
        circle.MoveAngle += circle.MoveSpeed * Time::Delta();
        MoveRigidbodyByTargetVector(circle.Point(circle.MoveAngle));
    } else {
        MoveRigidbodyByTargetVector(straight.Point(straight.PhaseNow()));
    }
    // The spin changes the rotation alone, so it does not disturb the path set just above.
    RotateRigidbodyByRotateAngle(RotateSpeed * Time::Delta());
}

// The revolving spike

void SpikeObstacleRevolveController::OnCreate() {
    BaseCollidableController::OnCreate();
    InitializeVariables();
}

// Swings the spike around the centre by the start angle: with the centre at the origin, a spike at
// (2, 0) and 90 degrees end at (0, 2). The position is turned from wherever the node stands, so a
// second call would swing it further, while the rotation is simply overwritten.
void SpikeObstacleRevolveController::InitializeVariables() {
    const Quat q = Euler({0, 0, RevolveStartAngle});
    const Vec3 centre = RevolveCenterTransform ? RevolveCenterTransform->Position() : Vec3(0);
    Vec3 at = centre + q * (GetNode().Position() - centre);
    at.z = 0;
    GetNode().SetPosition(at);
    GetNode().SetRotation(q);
}

void SpikeObstacleRevolveController::OnUpdate() {
    // This is the turn of one frame. Applying it to both the position and the rotation keeps the
    // same side of the spike towards the centre.
    const Quat q = Euler({0, 0, RevolveSpeed * Time::Delta()});
    const Vec3 centre = RevolveCenterTransform ? RevolveCenterTransform->Position() : Vec3(0);
    const Vec3 at = centre + q * (GetNode().Position() - centre);
    MoveRigidbodyByTargetVector({at.x, at.y});
    RotateRigidbodyByTargetAngle(q * GetNode().Rotation());
}

void SpikeObstacleRevolveController::RotateSpikeToDefaultAngle() {
    GetNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalRotation(NoRotation);
}

// The shredder

void ShredderObstacleStraightMoveController::OnCreate() {
    BaseCollidableController::OnCreate();
    InitializeVariables();
}

// Tension is the run from the end point to the start point, and release is the run back. All four
// rail nodes are needed here, since both jaws are placed from them.
void ShredderObstacleStraightMoveController::InitializeVariables() {
    if (!MoveStartMainTransform || !MoveEndMainTransform || !MoveStartMirrorTransform || !MoveEndMirrorTransform)
        return;
    _isShredderInTension = !MoveReleaseFirst;
    const float period = MoveReleaseFirst ? MoveReleaseTime : MoveTensionTime;
    // A start time of 0.5 s in a 2 s run begins a quarter of the way along.
    _moveInterpolate = StraightPath::Triangle(MoveStartTime / period);
    // The mirror rail runs from one rail length beyond the main end back to the main end.
    const Vec3 mainEnd = MoveEndMainTransform->Position();
    const Vec3 mainStart = MoveStartMainTransform->Position();
    // The main rail is drawn before the start nodes are shifted below, so it shows the full length
    // without the offset.
    Rail::Place(MovePathMainSpriteRenderer, Flat(MoveStartMainTransform), Flat(MoveEndMainTransform),
                MovePathSpriteHeight, 0);
    // With the main rail from x 0 to x 3, the mirror runs from 6 to 3, and the two jaws share the
    // point at 3.
    MoveStartMirrorTransform->SetPosition(mainEnd + (mainEnd - mainStart));
    MoveEndMirrorTransform->SetPosition(mainEnd);
    Rail::Place(MovePathMirrorSpriteRenderer, Flat(MoveStartMirrorTransform), Flat(MoveEndMirrorTransform),
                MovePathSpriteHeight, 0);
    MoveStartMainTransform->SetPosition(mainStart + MoveStartPositionOffset);
    // The offset is subtracted on this side to keep the jaws symmetrical: an offset of 0.5 along x
    // starts the main jaw at 0.5 and the mirror at 5.5, both 2.5 from the shared end.
    MoveStartMirrorTransform->SetPosition(MoveStartMirrorTransform->Position() - MoveStartPositionOffset);

    const float f = _moveInterpolate;
    const auto lerp = [](Node* a, Node* b, float t) { return Flat(a) + t * (Flat(b) - Flat(a)); };
    // The fraction counts from where the first run begins, so the ends swap when tension comes
    // first, just as they do in OnUpdate.
    const Vec2 main = MoveReleaseFirst ? lerp(MoveStartMainTransform, MoveEndMainTransform, f)
                                       : lerp(MoveEndMainTransform, MoveStartMainTransform, f);
    const Vec2 mirror = MoveReleaseFirst ? lerp(MoveStartMirrorTransform, MoveEndMirrorTransform, f)
                                         : lerp(MoveEndMirrorTransform, MoveStartMirrorTransform, f);
    GetNode().SetPosition({main, 0});
    if (ShredderMirrorRigidbody) ShredderMirrorRigidbody->GetNode().SetPosition({mirror, 0});
}

// Both jaws travel by kinematic moves, so that they push what they close on.
void ShredderObstacleStraightMoveController::MoveMirrorJaw(Vec2 to) {
    if (!ShredderMirrorRigidbody) return;
    ShredderMirrorRigidbody->MovePosition(to);
    ShredderMirrorRigidbody->GetNode().SetPosition({to, 0});
}

void ShredderObstacleStraightMoveController::OnUpdate() {
    if (!MoveStartMainTransform || !MoveEndMainTransform) return;
    // This is the smallest positive normal float, so the distance tests below amount to asking for
    // an exact match.
    const float tiny = std::numeric_limits<float>::min();
    if (_isShredderInTension && glm::distance(BodyPoint(), Flat(MoveStartMainTransform)) <= tiny) {
        // The fraction restarts at zero with each change of direction, so time left over from the
        // finished run is dropped.
        _moveInterpolate = 0;
        _isShredderInTension = false;
    } else if (!_isShredderInTension && glm::distance(BodyPoint(), Flat(MoveEndMainTransform)) <= tiny) {
        _moveInterpolate = 0;
        _isShredderInTension = true;
    }
    // Each run has its own duration: with a tension time of 2 s, a frame of 0.1 s adds 0.05.
    _moveInterpolate += Time::Delta() / (_isShredderInTension ? MoveTensionTime : MoveReleaseTime);
    const float g = std::clamp(_moveInterpolate, 0.0f, 1.0f);
    // A run ends exactly on its point: the phase turns only on an exact arrival, which rounding would never give.
    const auto lerp = [g](Node* from, Node* to) {
        return g >= 1 ? Flat(to) : Flat(from) + g * (Flat(to) - Flat(from));
    };
    if (_isShredderInTension) {
        // Both jaws use the same fraction, which makes them reach their ends in the same frame.
        MoveRigidbodyByTargetVector(lerp(MoveEndMainTransform, MoveStartMainTransform));
        MoveMirrorJaw(lerp(MoveEndMirrorTransform, MoveStartMirrorTransform));
    } else {
        MoveRigidbodyByTargetVector(lerp(MoveStartMainTransform, MoveEndMainTransform));
        MoveMirrorJaw(lerp(MoveStartMirrorTransform, MoveEndMirrorTransform));
    }
}

// The laser

void LaserBlockerController::SetLaserBlockerSize() {
    // The shape and the look get the same size together, so that the beam stops where the blocker
    // is seen. The look keeps its own depth.
    if (Body2D* body = GetNode().Find<Body2D>()) body->SetShapes({{.size = LaserBlockerSize}});
    if (auto* look = GetNode().FindInChildren<MeshRenderer>())
        look->GetNode().SetLocalScale({LaserBlockerSize, look->GetNode().LocalScale().z});
}

void LaserObstacleStraightMoveController::OnCreate() {
    BaseCollidableController::OnCreate();
    InitializeVariables();
}

void LaserObstacleStraightMoveController::InitializeVariables() {
    straight.MoveStartTimeOffset = Time::Now();
    if (LaserBodySpriteRenderer && LaserStartTransform)
        LaserBodySpriteRenderer->GetNode().SetLocalEuler({0, 0, ZAngle(*LaserStartTransform) + 270});
    // A total time of zero or less means a laser that stays in place. Its rail is hidden, and the
    // early return avoids dividing by that time.
    const bool stands = straight.MoveTotalTime <= 0;
    if (MovePathSpriteRenderer) MovePathSpriteRenderer->GetNode().SetActive(!stands);
    if (stands) return;
    if (straight.MoveStartTransform && straight.MoveEndTransform)
        Rail::Place(MovePathSpriteRenderer, Flat(straight.MoveStartTransform), Flat(straight.MoveEndTransform),
                    MovePathSpriteHeight, 0);
    GetNode().SetPosition({straight.Point(straight.MoveStartTime / straight.MoveTotalTime), 0});
}

// Moves and turns first and casts the ray afterwards, so the beam leaves from this frame's place
// and angle.
void LaserObstacleStraightMoveController::OnUpdate() {
    if (straight.MoveTotalTime > 0) MoveRigidbodyByTargetVector(straight.Point(straight.PhaseNow()));
    if (RotateSpeed != 0) RotateRigidbodyByRotateAngle(RotateSpeed * Time::Delta());
    if (!LaserStartTransform) return;
    const Vec2 start = Flat(LaserStartTransform);
    const Vec3 axis3 = LaserStartTransform->Rotation() * Vec3(1, 0, 0);
    const Vec2 axis{axis3.x, axis3.y};
    // The full reach stands unless the ray finds a blocker nearer than that.
    _beamLength = LaserMaxDistance;
    if (const auto hit = Global<Physics2D>().Raycast(Plane2D::Wall, start, axis, LaserMaxDistance, BlockerLayers)) {
        _beamLength = hit->distance;
        ShowHitParticle(hit->distance, start - Flat(&hit->body->GetNode()));
    }
    if (LaserBodySpriteRenderer) {
        Node& beam = LaserBodySpriteRenderer->GetNode();
        // The sprite is stretched about its middle, so it sits halfway: a beam going up from the
        // origin and blocked at 4 is centred at (0, 2), with its end point at (0, 4).
        beam.SetPosition({start + axis * (_beamLength / 2), 0});
        beam.SetLocalScale({LaserBodyHeight, _beamLength, 0});
    }
    if (LaserEndpoint) LaserEndpoint->SetPosition({start + axis * _beamLength, 0});
}

// Called on each frame in which the beam is blocked; the time check thins this out to one effect
// per LaserShowParticleTimeFrequency.
void LaserObstacleStraightMoveController::ShowHitParticle(float distance, Vec2 direction) {
    if (Time::Now() - _laserLastShowParticleTime < LaserShowParticleTimeFrequency) return;
    _laserLastShowParticleTime = Time::Now();
    // Counted even when no particle template is set, so the count follows the hits shown or due,
    // not the particles spawned.
    ++_hitEffects;
    if (!LaserHitParticle || !LaserStartTransform) return;
    const Vec3 axis = LaserStartTransform->Rotation() * Vec3(1, 0, 0);
    const Vec3 at = LaserStartTransform->Position() + axis * distance;
    // The direction runs from the blocker towards the beam's start. Straight up is 90 degrees, so
    // taking 90 away leaves an effect that faces up unturned.
    const float turn = glm::degrees(std::atan2(direction.y, direction.x)) - 90;
    KitPool& pool = KitPool::Get();
    pool.PlayParticle(*LaserHitParticle, {at.x, at.y, 0}, Euler({0, 0, turn}), 2);
}

// Lets a child's collider act for the collidable above it. The search starts at the parent, and
// without a collidable or a body of its own the wrapper stays idle.
void CollidableCollisionWrapper::OnStart() {
    Node* parent = GetNode().Parent();
    auto* collidable = parent ? parent->FindInParents<BaseCollidableController>() : nullptr;
    Body2D* own = GetNode().Find<Body2D>();
    if (!collidable || !own) return;
    // The handle keeps the callbacks harmless once the collidable has been destroyed before this
    // child.
    Handle<BaseCollidableController> target(collidable);
    own->OnTriggerEnter.Add(this, [target](Body2D& other) {
        if (target) target->ForwardTrigger(other);
    });
    own->OnCollisionEnter.Add(this, [target](const Collision2D& hit) {
        if (target) target->ForwardCollision(hit);
    });
}

}  // namespace tandix
