#include "liveops/saga_map/ScavengerHuntLevelRecipeItem.h"

#include "core/ControllerManager.h"
#include "economy/catalogue/PairController.h"
#include "platform/ui/Ui.h"

namespace tandix {

void ScavengerHuntLevelRecipeItem::BuildLayout() {
    Card({Picture().Size(76).Bind(itemImage), Label(Theme::Strong).Bind(itemAmountText)})
        .Horizontal()
        .Gap(8)
        .Padding({16, 6, 20, 14});
}

void ScavengerHuntLevelRecipeItem::Setup(PairMatchItemTypes type, int amount) {
    SetVisible(true);
    itemImage->SetImage(Controllers().PairController->GetPairMatchItemIconByType(type));
    _itemAmount = amount;
    itemAmountText->SetText(amount);
    _itemType = type;
}

void ScavengerHuntLevelRecipeItem::ItemEffectLanded(Action complete) {
    // A squeeze as the item lands, and a springy return; the sparkle starts as the spring does.
    NewSequence()
        .Append(TweenScale(_squeeze, 0.15f).Ease(Ease::InOutSine))
        .AppendCallback([complete] { complete(); })
        .Append(TweenScale(1, 0.3f).Ease(Ease::OutElastic));
    if (!AllItemsMatched()) {
        itemAmountText->SetText(_itemAmount);
        return;
    }
    // The last pair of its kind: the row holds a moment, fades and leaves the bar.
    NewSequence().Append(TweenAlpha(1, 0.45f)).Append(TweenAlpha(0, 0.2f)).AppendCallback([this] {
        SetVisible(false);
    });
}

}  // namespace tandix
