#pragma once

#include <string>

#include "ui/chest/ChestColor.h"

namespace tandix {

/// The look of the chest at one tier of a track.
struct BattlePassChestSpriteHolder {
    int BattlePassRewardIndex = 0;
    std::string BattlePassChestOpenSprite;
    std::string BattlePassChestCloseSprite;
    ChestColor BattlePassChestColor = ChestColor::RED;
};

}  // namespace tandix
