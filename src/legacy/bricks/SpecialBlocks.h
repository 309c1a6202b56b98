#pragma once

#include "legacy/bricks/BlockController.h"

namespace tandix {

class Body2D;
class BrickController;
class MeshRenderer;
struct Collision2D;
struct KitTemplate;

/// Fires a beam, or two, when the ball passes through it, while fewer than 100 lasers are alive.
class LaserBlockController : public BlockController {
public:
    static constexpr int MaxActiveLasers = 100;

    explicit LaserBlockController(BlockType type = BlockType::FullLaser) : BlockController(type) {}

    bool Vertical = false;
    bool Horizontal = false;
    int RotateDirection = 0;
    MeshRenderer* SpriteRenderer = nullptr;
    const KitTemplate* LaserPrefab = nullptr;
    Node* VerticalEffectSpawnTransform = nullptr;
    Node* HorizontalEffectSpawnTransform = nullptr;

    void SetActive(bool active);
    bool IsActiveOnBoard() const { return _isActive; }

protected:
    void OnCreate() override;
    void OnFixedStep() override;

private:
    void OnTrigger(Body2D& other);
    void Fire(Node* spawnTransform);

    bool _isActive = true;
};

/// Sends the ball off in a random direction (the ball does that itself); it only goes at the fail area.
class RandomBlockController : public BlockController {
public:
    RandomBlockController() : BlockController(BlockType::Randomizer) {}
    MeshRenderer* SpriteRenderer = nullptr;

protected:
    void OnCreate() override;

private:
    void OnTrigger(Body2D& other);
};

/// Only stands in the way.
class FixedBlockController : public BlockController {
public:
    FixedBlockController() : BlockController(BlockType::SquareBlockFixed) {}
};

/// Passes what its own collider meets on to the brick above it, as if the brick's collider had been touched.
class BrickCollisionWrapper : public Component {
public:
    BrickController* Brick() const { return _brickController; }

protected:
    void OnStart() override;

private:
    BrickController* _brickController = nullptr;
};

}  // namespace tandix
