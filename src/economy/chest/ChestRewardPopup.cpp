#include "economy/chest/ChestRewardPopup.h"

#include "ads/interstitial/InterstitialController.h"
#include "core/ControllerManager.h"
#include "economy/chest/ChestRewardPanel.h"
#include "platform/ui/Ui.h"

namespace tandix {

void ChestRewardPopup::ArrangePopup() {
    const auto& args = Args<ChestRewardRVPopupArgs>();
    // The chest has no dialog around it, so the menu behind has to recede further. The margin outlasts the scaling in.
    Add(Dimmer(Color::Hex(0x1E0F5C, 0.8f)).Cover(-3000));
    Add(View<ChestRewardPanel>())
        ->Setup(args.ChestType, args.ChestReward, args.RVRewards, args.RVLimit, args.ChestGemColor,
                {this, &ChestRewardPopup::OnClaimChest});
}

void ChestRewardPopup::OnClaimChest(const ItemRewards& total, const ItemRewards& extras) {
    Args<ChestRewardRVPopupArgs>().OnQuestChestOpen(total, extras);
    ClosePopup();
}

void ChestRewardPopup::ClosePopup(bool closeDark, Action onClose) {
    Popup::ClosePopup(closeDark, std::move(onClose));
    Controllers().InterstitialController->ShowInterstitial(InterstitialType::ReturnChestOpen, "ReturnChestOpen");
}

}  // namespace tandix
