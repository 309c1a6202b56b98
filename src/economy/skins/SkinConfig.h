#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/ui/Image.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

enum class SkinRarityTypes : std::uint8_t { Common = 1, Rare, Legendary };

struct SkinConfig {
    SkinRarityTypes SkinRarityType = SkinRarityTypes::Common;
    SkinTypes SkinType = SkinTypes::None;
    Image SkinSilhouetteSprite;
    Image SkinPreviewSprite;
    std::string SkinPrefabName;  // names its model in HammerModels.h
    std::string SkinName;
    int SkinOrder = 0;              // its place in the catalogue
    int RequiredDiamondAmount = 0;  // for the bonus chest
    float HitRadius = 0.5f;
    Vec3 SkinPositionOffset{0};
    Color SkinColor{};
};

struct SkinRarityConfig {
    SkinRarityTypes SkinRarityType = SkinRarityTypes::Common;
    int DiamondCost = 0;  // the base price of an unlock, paid in gold
};

std::vector<SkinConfig> AuthoredSkins();
std::vector<SkinRarityConfig> AuthoredSkinRarities();

std::string ToString(SkinTypes type);
std::string_view ToString(SkinRarityTypes type);

}  // namespace tandix
