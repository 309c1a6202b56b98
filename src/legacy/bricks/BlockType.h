#pragma once

#include <cstdint>

namespace tandix {

/// The block kinds of the brick kit and of the level editor; stored and sent as their numbers.
enum class BlockType : int {
    Empty = -1,
    Brick = 0,
    TriBrick1,
    TriBrick2,
    TriBrick3,
    TriBrick4,
    HorizontalLaser,
    VerticalLaser,
    FullLaser,
    Randomizer,
    CircleBrick1,
    CircleBrick2,
    CircleBrick3,
    CircleBrick4,
    FullCircleBrick,
    TriangleLeftRotate,
    TriangleRightRotate,
    SquareLeftRotate,
    SquareRightRotate,
    HexagonLeftRotate,
    HexagonRightRotate,
    HorizontalLineDestroyer,
    VerticalLineDestroyer,
    LockableOpen,
    LockableClose,
    Bomb,
    HorizontalLaserLeftRotate,
    HorizontalLaserRightRotate,
    FullLaserLeftRotate,
    FullLaserRightRotate,
    SquareBrickHorizontalMove,
    FullCircleBrickHorizontalMove,
    SquareBrick2By2,
    FullCircleBrick2By2,
    SquareBlockFixed,
    UltimateBomb2By2,
};

enum class MoveAxis : std::uint8_t { None = 0, Horizontal = 1, Vertical = 2 };

}  // namespace tandix
