#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace tandix {

class Rigidbody;

/// A volume that stops nothing, and reports after each step the bodies that overlap it: moving, asleep or kinematic.
/// Casts hit it. A body leaves when its collider is switched off; one that is destroyed just vanishes.
class Trigger : public Collider {
public:
    explicit Trigger(const Shape& shape) : Collider(shape) {}

    Event<Rigidbody&> OnEnter;
    Event<Rigidbody&> OnStay;
    Event<Rigidbody&> OnExit;

private:
    friend class Physics;

    bool IsSolid() const override { return false; }
    void Report(std::vector<Handle<Rigidbody>> inside);

    std::vector<Handle<Rigidbody>> _inside;
};

}  // namespace tandix
