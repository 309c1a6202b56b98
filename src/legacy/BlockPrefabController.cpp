/*
 * Builds a table from block kind to kit template at start, then answers lookups and random picks
 * from it. The picks come in two steps: a static draw chooses a kind by fixed odds, and the getter
 * looks that kind up. The draws don't consult `BlockPrefabs`, so a catalogue narrowed to a few
 * kinds can give null for a random pick, as can a lookup before `OnStart`.
 */
#include "legacy/BlockPrefabController.h"

#include "legacy/bricks/BrickTemplates.h"
#include "platform/runtime/Random.h"

namespace tandix {
namespace {

// A whole number from `from` to `to`, both included.
int Draw(int from, int to) {
    return Random::Range(from, to + 1);
}

}  // namespace

void BlockPrefabController::OnStart() {
    if (BlockPrefabs.empty()) {
        // Relies on the kinds being numbered without gaps from 0 to UltimateBomb2By2; a kind added
        // after that one is left out until this bound moves.
        for (int i = 0; i <= static_cast<int>(BlockType::UltimateBomb2By2); ++i)
            BlockPrefabs.push_back(static_cast<BlockType>(i));
    }
    // A kind listed twice keeps its first entry.
    for (BlockType type : BlockPrefabs) _prefabs.try_emplace(type, BrickTemplates::Block(type));
}

const KitTemplate* BlockPrefabController::GetBlockPrefab(BlockType type) const {
    const auto found = _prefabs.find(type);
    return found == _prefabs.end() ? nullptr : found->second;
}

BlockType BlockPrefabController::DrawBrick() {
    const int draw = Draw(0, 14);
    if (draw == 0) return BlockType::Brick;
    // Draws 1 to 4 map onto the four consecutive TriBrick numbers: 4 gives TriBrick1 + 3,
    // TriBrick4. Reordering the enum breaks this.
    if (draw <= 4) return static_cast<BlockType>(static_cast<int>(BlockType::TriBrick1) + draw - 1);
    if (draw <= 8) return static_cast<BlockType>(static_cast<int>(BlockType::CircleBrick1) + draw - 5);
    if (draw == 9) return BlockType::FullCircleBrick;
    if (draw == 10) return BlockType::HexagonRightRotate;
    if (draw == 11) return BlockType::HexagonLeftRotate;
    // The three destroyers share one of fifteen slots, so each is rarer than a plain brick.
    if (draw == 12) {
        const int kind = Draw(0, 2);
        return kind == 0   ? BlockType::HorizontalLineDestroyer
               : kind == 1 ? BlockType::VerticalLineDestroyer
                           : BlockType::Bomb;
    }
    if (draw == 13) return Draw(0, 1) == 1 ? BlockType::LockableClose : BlockType::LockableOpen;
    return Draw(0, 1) == 1 ? BlockType::FullCircleBrickHorizontalMove : BlockType::SquareBrickHorizontalMove;
}

BlockType BlockPrefabController::DrawLaser() {
    switch (Draw(0, 4)) {
        case 0: return BlockType::HorizontalLaser;
        case 1: return BlockType::VerticalLaser;
        case 2: return BlockType::FullLaser;
        // The two directions split one slot of five.
        case 3: return Draw(0, 1) == 1 ? BlockType::HorizontalLaserRightRotate : BlockType::HorizontalLaserLeftRotate;
        default: return Draw(0, 1) == 1 ? BlockType::FullLaserRightRotate : BlockType::FullLaserLeftRotate;
    }
}

BlockType BlockPrefabController::DrawBooster() {
    constexpr BlockType Boosters[] = {BlockType::HorizontalLaser, BlockType::VerticalLaser, BlockType::FullLaser,
                                      BlockType::Randomizer};
    return Boosters[Draw(0, 3)];
}

}  // namespace tandix
