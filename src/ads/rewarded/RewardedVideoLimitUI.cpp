/*
 * A label that shows the player's remaining number of rewarded videos and follows its change
 * event.
 */
#include "ads/rewarded/RewardedVideoLimitUI.h"

#include "core/Shorthands.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {

void RewardedVideoLimitUI::BuildLayout() {
    Label(_style).Bind(_limitText);
}

void RewardedVideoLimitUI::OnCreate() {
    Player().OnRewardedVideoRemainingLimitChanged.Add(this, &RewardedVideoLimitUI::ShowLimit);
    // The event reports later changes only, so the first value is fetched here.
    ShowLimit();
}

void RewardedVideoLimitUI::ShowLimit() {
    _limitText->SetText(Player().GetRewardedVideoRemainingLimit());
}

}  // namespace tandix
