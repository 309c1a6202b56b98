#include "platform/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/BulletWorld.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace tandix {

Joint::Joint(Handle<Rigidbody> other, Vec3 anchor, Vec3 otherAnchor)
    : _other(other), _anchor(anchor), _otherAnchor(otherAnchor) {}

Joint::~Joint() {
    Let();
}

void Joint::OnEnable() {
    Global<Physics>().ListJoint(*this);
}

void Joint::OnDisable() {
    Let();
    Global<Physics>().UnlistJoint(*this);
}

Rigidbody* Joint::Own() const {
    return GetNode().Find<Rigidbody>();
}

bool Joint::CanHold() const {
    const Rigidbody* own = Own();
    const Rigidbody* other = _other;
    return own && other && own != other && own->_isInWorld && other->_isInWorld;
}

// The constraint is made anew each time, so that it always refers to bodies that are alive.
void Joint::Hold() {
    if (_isInWorld || !CanHold()) return;
    _constraint = std::make_unique<btPoint2PointConstraint>(Own()->Native(), _other->Native(), ToBullet(_anchor),
                                                            ToBullet(_otherAnchor));
    // Firmer than Bullet's own setting, so that a chain under a heavy body hardly stretches.
    _constraint->setParam(BT_CONSTRAINT_ERP, 0.8f);
    Global<Physics>()._world->Get().addConstraint(_constraint.get(), true);
    _isInWorld = true;
    Own()->WakeUp();
    _other->WakeUp();
}

// Both bodies are still in the world and alive here: a body leaving it lets go of its joints first.
void Joint::Let() {
    if (!std::exchange(_isInWorld, false)) return;
    // What hung on it falls from now on.
    if (Rigidbody* own = Own()) own->WakeUp();
    if (Rigidbody* other = _other) other->WakeUp();
    Global<Physics>()._world->Get().removeConstraint(_constraint.get());
    _constraint.reset();
}

bool Joint::Touches(const Collider& collider) const {
    return &collider == static_cast<const Collider*>(Own()) || &collider == static_cast<const Collider*>(_other.Get());
}

}  // namespace tandix
