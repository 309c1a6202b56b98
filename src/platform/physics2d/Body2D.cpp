/*
 * Keeps a Box2D body in step with its node. Settings and shapes are stored in the component, so
 * the native body can be built when the node becomes active, destroyed when it goes inactive, and
 * built again later. Around each physics step PullFromNode carries node moves and pending targets
 * into the body, and PushToNode writes the result back. The node's transform version tells the two
 * directions apart: each write made here records it, so only moves from elsewhere count as new.
 */
#include "platform/physics2d/Body2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/physics2d/Native2D.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Time.h"

namespace tandix {

// Keeps Box2D types out of the header. The body is null while the component is inactive, and
// nearly every method tests for that; the world is kept because it must be the one to destroy the
// body.
struct Body2D::Native {
    b2Body* body = nullptr;
    b2World* world = nullptr;
};

namespace {

b2BodyType ToNative(BodyKind2D kind) {
    switch (kind) {
        case BodyKind2D::Static: return b2_staticBody;
        case BodyKind2D::Kinematic: return b2_kinematicBody;
        case BodyKind2D::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

Body2D::Body2D(BodyKind2D kind, Plane2D plane) : _kind(kind), _plane(plane), _native(std::make_unique<Native>()) {}

Body2D::~Body2D() {
    Unbuild();
}

void Body2D::OnCreate() {
    // An inactive component or node gets no body here; OnEnable builds it later.
    if (IsActive() && GetNode().IsActiveInHierarchy()) Build();
}

void Body2D::OnEnable() {
    Build();
}

void Body2D::OnDisable() {
    Unbuild();
}

void Body2D::OnDestroy() {
    Unbuild();
}

void Body2D::Build() {
    // OnCreate and OnEnable may both get here, and a second body must not be made.
    if (_native->body) return;
    Physics2D& physics = Global<Physics2D>();
    Physics2D::World& world = physics.Of(_plane);
    b2BodyDef definition;
    definition.type = ToNative(_kind);
    const Vec2 at = NodePoint();
    definition.position = ToNative(at);
    definition.angle = glm::radians(NodeAngle());
    // Values set while there was no body take effect here. Velocities and forces are not stored,
    // so they are lost in that case.
    definition.gravityScale = _gravityScale;
    definition.linearDamping = _linearDamping;
    definition.fixedRotation = _isFixedRotation;
    definition.bullet = _isBullet;
    definition.enabled = _isSimulated;
    // Contact callbacks and queries find the component again through this pointer.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    _native->world = &NativeWorld(world);
    _native->body = _native->world->CreateBody(&definition);
    ListBody(world, this, true);
    BuildShapes();
    // The body was just placed from the node, so the first pull need not place it again.
    _seenVersion = GetNode().TransformVersion();
    _layer = GetNode().Layer();
}

void Body2D::Unbuild() {
    if (!_native->body) return;
    _native->world->DestroyBody(_native->body);
    _native->body = nullptr;
    if (Physics2D* physics = FindGlobal<Physics2D>()) ListBody(physics->Of(_plane), this, false);
    // A target left over from before would otherwise send a rebuilt body to an old place.
    _moveTarget.reset();
    _turnTarget.reset();
}

// Replaces all fixtures from the stored shapes. Without a body it does nothing, as Build calls it
// again. The node's scale is read only here, so a later change of scale shows at the next rebuild.
void Body2D::BuildShapes() {
    b2Body* body = _native->body;
    if (!body) return;
    while (b2Fixture* fixture = body->GetFixtureList()) body->DestroyFixture(fixture);
    const Vec3 scale = GetNode().WorldScale();
    const Vec2 planeScale = _plane == Plane2D::Wall ? Vec2(scale.x, scale.y) : Vec2(scale.x, scale.z);
    for (const Shape2D& shape : _shapes) {
        // A mirrored node has a negative scale: the size must stay positive, while the offset
        // keeps its sign and changes sides. Scale -2 turns size 1 and offset 0.5 into size 2 and
        // offset -1.
        const Vec2 size = glm::abs(shape.size * planeScale);
        const Vec2 offset = shape.offset * planeScale;
        b2FixtureDef fixture;
        fixture.friction = shape.friction;
        fixture.restitution = shape.restitution;
        fixture.density = shape.density;
        fixture.isSensor = shape.isTrigger;
        const auto addCircle = [&](Vec2 centre, float radius) {
            b2CircleShape circle;
            circle.m_p = ToNative(centre);
            circle.m_radius = std::max(radius, 1e-3f);
            // CreateFixture copies the shape, so a local one is enough.
            fixture.shape = &circle;
            body->CreateFixture(&fixture);
        };
        const auto addBox = [&](Vec2 centre, Vec2 extent, float angle) {
            b2PolygonShape box;
            box.SetAsBox(std::max(extent.x, 1e-3f) / 2, std::max(extent.y, 1e-3f) / 2, ToNative(centre),
                         glm::radians(angle));
            fixture.shape = &box;
            body->CreateFixture(&fixture);
        };
        if (shape.kind == Shape2D::Kind::Circle) {
            // Only x counts for a circle, so under uneven scale it follows the width and stays
            // round.
            addCircle(offset, size.x / 2);
        } else if (shape.kind == Shape2D::Kind::Box) {
            addBox(offset, size, shape.angle);
        } else {
            // An upright capsule: a box between two half circles.
            const float radius = size.x / 2;
            // Size 1 by 3 gives radius 0.5 and a straight part of 2, with circles 1 above and
            // below the offset. When the width is at least the height, no box is made and both
            // circles fall on the same spot.
            const float straight = std::max(size.y - size.x, 0.0f);
            if (straight > 0) addBox(offset, {size.x, straight}, 0);
            addCircle(offset + Vec2(0, straight / 2), radius);
            addCircle(offset - Vec2(0, straight / 2), radius);
        }
    }
    // Adding fixtures makes Box2D work out the mass from density again, so a mass set by hand has
    // to be put back.
    if (_mass > 0 && _kind == BodyKind2D::Dynamic) SetMass(_mass);
}

void Body2D::SetKind(BodyKind2D kind) {
    _kind = kind;
    if (_native->body) _native->body->SetType(ToNative(kind));
}

void Body2D::AddShape(const Shape2D& shape) {
    _shapes.push_back(shape);
    BuildShapes();
}

void Body2D::SetShapes(std::vector<Shape2D> shapes) {
    _shapes = std::move(shapes);
    BuildShapes();
}

void Body2D::SetCollidersEnabled(bool enabled) {
    if (_areCollidersEnabled == enabled) return;
    _areCollidersEnabled = enabled;
    if (!_native->body) return;
    // Box2D does not ask the filter again about existing contacts by itself; Refilter makes it do
    // so at the next step.
    for (b2Fixture* fixture = _native->body->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->Refilter();
}

void Body2D::SetSimulated(bool simulated) {
    _isSimulated = simulated;
    if (_native->body) _native->body->SetEnabled(simulated);
}

Vec2 Body2D::NodePoint() const {
    const Vec3 p = GetNode().Position();
    return _plane == Plane2D::Wall ? Vec2(p.x, p.y) : Vec2(p.x, p.z);
}

float Body2D::NodeAngle() const {
    // Turning about the vertical is not carried over from the node on the ground plane.
    if (_plane == Plane2D::Ground) return 0;
    const Quat rotation = GetNode().Rotation();
    const Vec3 right = rotation * Vec3(1, 0, 0);
    return glm::degrees(std::atan2(right.y, right.x));
}

Vec2 Body2D::Position() const {
    return _native->body ? Vec2(_native->body->GetPosition().x, _native->body->GetPosition().y) : NodePoint();
}

float Body2D::Angle() const {
    return _native->body ? glm::degrees(_native->body->GetAngle()) : NodeAngle();
}

void Body2D::SetPosition(Vec2 position) {
    Node& node = GetNode();
    const Vec3 p = node.Position();
    // The coordinate that the plane ignores is kept as it was.
    node.SetPosition(_plane == Plane2D::Wall ? Vec3(position, p.z) : Vec3(position.x, p.y, position.y));
    if (_native->body) _native->body->SetTransform(ToNative(position), _native->body->GetAngle());
    _seenVersion = node.TransformVersion();
}

void Body2D::SetAngle(float degrees) {
    // Only a wall body turns its node, and only about z; on the ground just the native body turns.
    if (_plane == Plane2D::Wall) {
        Node& node = GetNode();
        const Vec3 euler = glm::degrees(glm::eulerAngles(node.Rotation()));
        node.SetRotation(Euler({euler.x, euler.y, degrees}));
        _seenVersion = node.TransformVersion();
    }
    if (_native->body) _native->body->SetTransform(_native->body->GetPosition(), glm::radians(degrees));
}

// Only notes the target: the next PullFromNode acts on it and PushToNode clears it, so the last
// call before a step wins.
void Body2D::MovePosition(Vec2 position) {
    _moveTarget = position;
}

void Body2D::MoveRotation(float degrees) {
    _turnTarget = degrees;
}

Vec2 Body2D::Velocity() const {
    if (!_native->body) return Vec2(0);
    const b2Vec2 v = _native->body->GetLinearVelocity();
    return {v.x, v.y};
}

void Body2D::SetVelocity(Vec2 velocity) {
    if (_native->body) _native->body->SetLinearVelocity(ToNative(velocity));
}

float Body2D::AngularVelocity() const {
    return _native->body ? glm::degrees(_native->body->GetAngularVelocity()) : 0;
}

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    if (_native->body) _native->body->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Body2D::AddForce(Vec2 force) {
    // The last argument wakes a sleeping body, which would otherwise ignore the force.
    if (_native->body) _native->body->ApplyForceToCenter(ToNative(force), true);
}

void Body2D::AddForceAtPosition(Vec2 force, Vec2 position) {
    if (_native->body) _native->body->ApplyForce(ToNative(force), ToNative(position), true);
}

void Body2D::AddTorque(float torque) {
    if (_native->body) _native->body->ApplyTorque(torque, true);
}

void Body2D::AddImpulse(Vec2 impulse) {
    if (_native->body) _native->body->ApplyLinearImpulseToCenter(ToNative(impulse), true);
}

void Body2D::AddAngularImpulse(float impulse) {
    if (_native->body) _native->body->ApplyAngularImpulse(impulse, true);
}

void Body2D::SetGravityScale(float scale) {
    _gravityScale = scale;
    if (_native->body) _native->body->SetGravityScale(scale);
}

void Body2D::SetLinearDamping(float damping) {
    _linearDamping = damping;
    if (_native->body) _native->body->SetLinearDamping(damping);
}

void Body2D::SetFixedRotation(bool fixed) {
    _isFixedRotation = fixed;
    if (_native->body) _native->body->SetFixedRotation(fixed);
}

void Body2D::SetBullet(bool bullet) {
    _isBullet = bullet;
    if (_native->body) _native->body->SetBullet(bullet);
}

void Body2D::SetMass(float mass) {
    _mass = mass;
    // The mass is still stored for later shape builds. Zero or less means mass from density, but a
    // live body keeps its present mass until its shapes are rebuilt.
    if (!_native->body || _kind != BodyKind2D::Dynamic || mass <= 0) return;
    b2MassData data;
    // Read first, so that the centre of mass and the inertia are handed back as they were.
    _native->body->GetMassData(&data);
    data.mass = mass;
    _native->body->SetMassData(&data);
}

float Body2D::Mass() const {
    return _native->body ? _native->body->GetMass() : _mass;
}

void Body2D::PullFromNode() {
    b2Body* body = _native->body;
    if (!body) return;
    if (GetNode().Layer() != _layer) {
        _layer = GetNode().Layer();
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    }
    // Something else moved the node since the last sync, so the body jumps there. A frozen body is
    // put back at its node before each step, which undoes any shove.
    if (GetNode().TransformVersion() != _seenVersion || _isPositionFrozen) {
        body->SetTransform(ToNative(NodePoint()), glm::radians(NodeAngle()));
        _seenVersion = GetNode().TransformVersion();
    }
    if (_moveTarget) {
        const b2Vec2 from = body->GetPosition();
        const b2Vec2 step{_moveTarget->x - from.x, _moveTarget->y - from.y};
        // The solver caps how far a body travels in one step; a longer move is a jump.
        if (step.Length() > 0.9f * b2_maxTranslation) {
            body->SetTransform(ToNative(*_moveTarget), body->GetAngle());
        } else {
            // This speed covers the distance in exactly one step: with a fixed delta of 0.02, a
            // move of 0.1 needs a speed of 5.
            body->SetLinearVelocity({step.x / Time::FixedDelta, step.y / Time::FixedDelta});
        }
    }
    if (_turnTarget) {
        // The remainder picks the shorter way round: from 350 to 10 degrees it gives +20, not
        // -340.
        float turn = std::remainder(glm::radians(*_turnTarget) - body->GetAngle(), 2 * glm::pi<float>());
        body->SetAngularVelocity(turn / Time::FixedDelta);
    }
    // The freezes come after the targets, so they also cancel the speeds that a target has just
    // set.
    if (_isXFrozen) body->SetLinearVelocity({0, body->GetLinearVelocity().y});
    if (_isPositionFrozen) {
        body->SetLinearVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void Body2D::PushToNode() {
    b2Body* body = _native->body;
    if (!body) return;
    // Has to be worked out before the targets are cleared below. Static and kinematic bodies
    // without a target leave the node alone.
    const bool moved = (_kind == BodyKind2D::Dynamic && !_isPositionFrozen) || _moveTarget || _turnTarget;
    if (_moveTarget || _turnTarget) {
        // The speed was meant for one step only; left in place, the body would drift on past its
        // target.
        if (_moveTarget) body->SetLinearVelocity({0, 0});
        if (_turnTarget) body->SetAngularVelocity(0);
        _moveTarget.reset();
        _turnTarget.reset();
    }
    // A sleeping body has not moved, so its node is not touched.
    if (!moved || !body->IsAwake()) return;
    Node& node = GetNode();
    const b2Vec2 p = body->GetPosition();
    const Vec3 at = node.Position();
    node.SetPosition(_plane == Plane2D::Wall ? Vec3(p.x, p.y, at.z) : Vec3(p.x, at.y, p.y));
    if (_plane == Plane2D::Wall && !_isFixedRotation) {
        const float angle = glm::degrees(body->GetAngle());
        // Skips changes too small to matter, which spares the node a round trip through Euler
        // angles.
        if (std::abs(angle - NodeAngle()) > 1e-4f) {
            const Vec3 euler = glm::degrees(glm::eulerAngles(node.Rotation()));
            node.SetRotation(Euler({euler.x, euler.y, angle}));
        }
    }
    // Without this the next pull would take our own write for an outside move and reset the body.
    _seenVersion = node.TransformVersion();
}

}  // namespace tandix
