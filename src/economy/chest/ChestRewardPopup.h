#pragma once

#include "economy/rewards/ChestTypes.h"
#include "economy/rewards/ItemRewards.h"
#include "ui/chest/ChestColor.h"
#include "ui/popup/Popup.h"

namespace tandix {

struct ChestRewardRVPopupArgs : PopupArgs {
    ChestTypes ChestType = ChestTypes::ReachLevel;
    ItemRewards ChestReward;
    ItemRewards RVRewards;  // what each video adds
    int RVLimit = 0;
    ChestColor ChestGemColor{};
    /// Grants the total, of which the extras are the part that came from videos.
    Callback<const ItemRewards& /*total*/, const ItemRewards& /*extras*/> OnQuestChestOpen;
};

/// Carries the chest panel for the quest and team chests.
class ChestRewardPopup : public Popup {
public:
    void ClosePopup(bool closeDark = true, Action onClose = {}) override;

private:
    void ArrangePopup() override;
    void OnClaimChest(const ItemRewards& total, const ItemRewards& extras);
};

}  // namespace tandix
