#include "ads/rewarded/RewardedVideoLimitUI.h"

#include "ads/Collaborators.h"
#include "platform/ui/Ui.h"

namespace tandix {

void RewardedVideoLimitUI::BuildLayout() {
    Label(_style).Bind(_limitText);
}

void RewardedVideoLimitUI::OnCreate() {
    ads::Player().OnRewardedVideoRemainingLimitChanged.Add(this, &RewardedVideoLimitUI::ShowLimit);
    ShowLimit();
}

void RewardedVideoLimitUI::ShowLimit() {
    _limitText->SetText(ads::Player().GetRewardedVideoRemainingLimit());
}

}  // namespace tandix
