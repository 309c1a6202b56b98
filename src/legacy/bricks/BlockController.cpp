/*
 * Finds a block's physics body once at creation and switches its colliders; without a body,
 * switching does nothing and the colliders read as disabled.
 */
#include "legacy/bricks/BlockController.h"

#include "platform/physics2d/Body2D.h"

namespace tandix {

void BlockController::OnCreate() {
    // Must precede the search, which starts from this node.
    if (!BlockTransform) BlockTransform = &GetNode();
    _collider2D = BlockTransform->FindInChildren<Body2D>();
}

bool BlockController::IsColliderEnabled() const {
    return _collider2D && _collider2D->AreCollidersEnabled();
}

void BlockController::SetColliderStatus(bool enabled) {
    if (_collider2D) _collider2D->SetCollidersEnabled(enabled);
}

}  // namespace tandix
