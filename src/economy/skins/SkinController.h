#pragma once

#include <vector>

#include "core/log/ZundLogController.h"
#include "economy/skins/SkinConfig.h"
#include "platform/runtime/Component.h"

namespace tandix {

/// The catalogue of hammer skins, and which of them the player owns and has equipped.
class SkinController : public Component {
public:
    SkinController();

    // Both are also raised when nothing changed.
    Event<SkinTypes> SkinBought;
    Event<SkinTypes /*previous*/, SkinTypes /*current*/> SkinEquipped;

    bool IsSkinBought(SkinTypes skin) const;
    /// Takes no price: the caller pays, or the skin is a prize.
    void BuySkin(SkinTypes skin);
    bool IsSkinEquipped(SkinTypes skin) const;
    /// The skin need not be owned.
    void EquipSkin(SkinTypes skin);

    /// The next unowned skin after `current`, wrapping round; the catalogue's last when there is none.
    SkinTypes GetNextSkinRewardType(SkinTypes current) const;
    /// An unowned common skin, else an unowned rare one, else any rare one.
    SkinTypes GetRandomSkinRewardType() const;

    /// In catalogue order.
    const std::vector<SkinConfig>& GetSkinConfigs() const { return _orderSkinConfigList; }
    // Null when there is none.
    const SkinConfig* GetAppropriateSkinConfigFromSkinType(SkinTypes skin) const;
    const SkinConfig* GetAppropriateSkinConfigFromSkinOrder(int order) const;
    const SkinRarityConfig* GetAppropriateSkinRarityConfigFromSkinRarityType(SkinRarityTypes rarity) const;

private:
    std::vector<SkinConfig> UnownedSkins() const;

    /// Comparison of `SkinOrder`, ascending, for the catalogue order.
    static int SortByOrder(const SkinConfig& a, const SkinConfig& b);

    std::vector<SkinConfig> _skinConfigList = AuthoredSkins();  // as authored
    std::vector<SkinConfig> _orderSkinConfigList;               // by `SkinOrder`
    std::vector<SkinTypes> _orderSkinTypesList;
    std::vector<SkinRarityConfig> _skinRarityConfigList = AuthoredSkinRarities();
    ZundLogController _logController{ZundLogLevels::Log, "SkinController"};
};

}  // namespace tandix
