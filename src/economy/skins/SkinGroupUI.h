#pragma once

#include <vector>

#include "economy/skins/SkinConfig.h"
#include "platform/ui/Widget.h"

namespace tandix {

class SkinItemUI;

/// One page of the skin screen: the tiles of one rarity.
class SkinGroupUI : public Widget {
public:
    explicit SkinGroupUI(SkinRarityTypes rarity) : SkinRarityType(rarity) {}

    const SkinRarityTypes SkinRarityType;

    const std::vector<Handle<SkinItemUI>>& GetSkinItemUIList() const { return _skinItemUIList; }
    /// Of the skins that are still to be unlocked.
    int GetAvailableSkinItemCount() const { return static_cast<int>(AvailableItems().size()); }
    /// Of the skins that are owned.
    int GetUnavailableSkinItemCount() const;

    /// Lets the highlight hop among the locked tiles, ever slower, and answers where it stops. Hiding the page ends
    /// the draw without an answer.
    void SelectRandomSkin(Callback<SkinTypes> onSelected);

private:
    void BuildLayout() override;
    std::vector<SkinItemUI*> AvailableItems() const;
    Task HopAmongTiles(Callback<SkinTypes> onSelected);

    std::vector<Handle<SkinItemUI>> _skinItemUIList;
    TaskHandle _selectRandomSkinCoroutine;
};

}  // namespace tandix
