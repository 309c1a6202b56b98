#pragma once

#include "legacy/bricks/BlockType.h"
#include "platform/runtime/Component.h"

namespace tandix {

class Body2D;

/// The brick layer: what the destroyers look for.
inline constexpr int BrickLayer = 14;
inline constexpr uint32_t BrickLayerMask = 1u << BrickLayer;  // 0x4000

/// Base of every block of the brick kit. Its collider and body sit on `BlockTransform`, a child, or on its own node.
class BlockController : public Component {
public:
    explicit BlockController(BlockType type) : Type(type) {}

    BlockType Type;
    Node* BlockTransform = nullptr;
    glm::ivec2 SettleTilesOffset{0};
    bool IsDestroyed = false;
    bool IsObstructed = false;  // for the board; the kit never sets it

    void SetDestroyStatus(bool destroyed) { IsDestroyed = destroyed; }
    bool IsColliderEnabled() const;
    void SetColliderStatus(bool enabled);
    virtual bool IsBrick() const { return false; }
    Body2D* Collider() const { return _collider2D; }

protected:
    void OnCreate() override;

    Body2D* _collider2D = nullptr;
};

}  // namespace tandix
