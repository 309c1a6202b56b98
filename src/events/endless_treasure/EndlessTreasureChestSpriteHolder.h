#pragma once

#include <string>

namespace tandix {

/// The look of the chest at one chest step of the endless treasure.
struct EndlessTreasureChestSpriteHolder {
    int EndlessTreasureRewardIndex = 0;
    std::string EndlessTreasureChestOpenSprite;
    std::string EndlessTreasureChestCloseSprite;
};

}  // namespace tandix
