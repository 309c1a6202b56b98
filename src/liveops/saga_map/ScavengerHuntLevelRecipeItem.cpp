#include "liveops/saga_map/ScavengerHuntLevelRecipeItem.h"

#include "core/ControllerManager.h"
#include "gameplay/catalogue/PairController.h"
#include "platform/ui/Ui.h"

namespace tandix {

void ScavengerHuntLevelRecipeItem::BuildLayout() {
    Card({Picture().Size(76).Bind(itemImage), Label(Theme::Strong).Bind(_amountText)})
        .Horizontal()
        .Gap(8)
        .Padding({16, 6, 20, 14});
}

void ScavengerHuntLevelRecipeItem::Setup(PairMatchItemTypes type, int amount) {
    itemType = type;
    _amount = amount;
    SetVisible(true);
    itemImage->SetImage(Controllers().PairController->GetPairMatchItemIconByType(type));
    _amountText->SetText(amount);
}

void ScavengerHuntLevelRecipeItem::ItemEffectLanded(Action onDone) {
    NewSequence().Append(TweenScale({1.15f, 0.8f, 1}, 0.15f)).Append(TweenScale(1, 0.3f)).OnComplete(std::move(onDone));
    if (AllItemsMatched()) {
        TweenAlpha(0, 0.45f);
    } else {
        _amountText->SetText(_amount);
    }
}

}  // namespace tandix
