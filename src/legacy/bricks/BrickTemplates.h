#pragma once

#include "legacy/bricks/BlockType.h"

namespace tandix {

struct KitTemplate;

/// The templates of the brick kit: each block kind, the ball and the four effects, drawn as glossy blocks.
namespace BrickTemplates {

inline constexpr int BallLayer = 8;
inline constexpr int BlockLayer = 15;  // laser and random blocks, which the ball passes through
inline constexpr float BrickSize = 0.9f;

/// Null for `Empty`.
const KitTemplate* Block(BlockType type);
const KitTemplate& Ball();
const KitTemplate& Laser();
const KitTemplate& LineDestroyer();
const KitTemplate& AdjacentDestroyer();
const KitTemplate& LevelDestroyer();

}  // namespace BrickTemplates
}  // namespace tandix
