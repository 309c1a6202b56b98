#pragma once

#include "platform/ui/Widget.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// One goal of a scavenger level: a kind of item, and how many pairs of it are still to be matched.
class ScavengerHuntLevelRecipeItem : public Widget {
public:
    Handle<PictureWidget> itemImage;
    Handle<LabelWidget> itemAmountText;

    void Setup(PairMatchItemTypes type, int amount);
    PairMatchItemTypes GetItemType() const { return _itemType; }
    /// The number that is shown follows when the effect lands.
    void ItemMatched() { --_itemAmount; }
    void ItemEffectLanded(Action complete);
    bool AllItemsMatched() const { return _itemAmount <= 0; }

private:
    void BuildLayout() override;

    int _itemAmount = 0;
    PairMatchItemTypes _itemType{};
    Vec3 _squeeze{1.1f, 0.9f, 1};  // as a flying item lands
};

}  // namespace tandix
