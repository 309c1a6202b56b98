#pragma once

#include "gameplay/catalogue/CatalogueEnums.h"
#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class PictureWidget;

/// One goal of a scavenger level: a kind of item, and how many pairs of it are still to be matched.
class ScavengerHuntLevelRecipeItem : public Widget {
public:
    PairMatchItemTypes itemType{};
    Handle<PictureWidget> itemImage;

    void Setup(PairMatchItemTypes type, int amount);
    /// The number that is shown follows when the effect lands.
    void ItemMatched() { --_amount; }
    void ItemEffectLanded(Action onDone);
    bool AllItemsMatched() const { return _amount <= 0; }

private:
    void BuildLayout() override;

    Handle<LabelWidget> _amountText;
    int _amount = 0;
};

}  // namespace tandix
