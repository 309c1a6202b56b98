#include "economy/chest/ChestRewardPopup.h"

#include "ads/interstitial/InterstitialController.h"
#include "core/ControllerManager.h"
#include "economy/chest/ChestRewardPanel.h"

namespace tandix {

void ChestRewardPopup::ArrangePopup() {
    const auto& args = Args<ChestRewardRVPopupArgs>();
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
