#include "guild/star_chest/GuildStarChestController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "economy/chest/ChestRewardPopup.h"
#include "economy/rewards/RewardController.h"
#include "guild/GuildController.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

bool GuildStarChestController::IsGuildStarChestAvailable() const {
    return GetRemainingTimestampToGuildStarChestFinish() > 0;
}

int GuildStarChestController::GetRemainingTimestampToGuildStarChestFinish() const {
    const int end = Controllers().UserController->GetGuildStarChestEndTimestamp();
    return std::max(0, end - Controllers().TimeController->GetServerUTCTimestamp());
}

bool GuildStarChestController::IsGuildStarChestFinished() {
    if (GetRemainingTimestampToGuildStarChestFinish() > 0) {
        _isGuildStarChestFinishActionInvoked = false;
        return false;
    }
    if (!std::exchange(_isGuildStarChestFinishActionInvoked, true)) OnGuildStarChestFinish();
    return true;
}

void GuildStarChestController::ClaimGuildStarChestReward(ClaimCallback onClaimGuildStarChestReward) {
    if (!Controllers().GuildController->IsUserJoinedGuild()) {
        AfterFrames(1, [onClaimGuildStarChestReward] {
            onClaimGuildStarChestReward(ReturnCodes::NotJoinedGuild, {}, nullptr);
        });
        return;
    }
    _onClaimGuildStarChestReward = std::move(onClaimGuildStarChestReward);
    Controllers().NetworkController->ClaimGuildStarChestRewardRequest(
        {this, &GuildStarChestController::OnClaimComplete});
}

void GuildStarChestController::OnClaimComplete(const ClaimGuildStarChestResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimGuildStarChestRewardComplete Code -> {}", static_cast<int>(code)));
    if (code != ReturnCodes::OK && code != ReturnCodes::AlreadyClaimedGuildStarChestReward) {
        return _onClaimGuildStarChestReward(code, {}, nullptr);
    }
    UserController& user = *Controllers().UserController;
    user.SetGuildChestStarAmountDelta(0);
    user.SetLastClaimedGuildStarChestId(answer.lastClaimedGuildStarChestId);
    if (code == ReturnCodes::OK) HandOverReward(ToItemRewards(answer.guildStarChestReward));
    _onClaimGuildStarChestReward(code, answer.lastClaimedGuildStarChestId, &answer.guildStarChestReward);
}

ItemRewards GuildStarChestController::ToItemRewards(const GuildStarChestRewardDTO& reward) {
    return ItemRewards(reward.goldRewardAmount, reward.lifeRewardAmount, reward.powerUpRewardList);
}

void GuildStarChestController::HandOverReward(const ItemRewards& reward) {
    ShowGuildStarChestRewardPopup(reward);
    OnGuildStarChestRewardClaim(reward);
}

void GuildStarChestController::ShowGuildStarChestRewardPopup(const ItemRewards& guildStarChestReward) {
    ChestRewardRVPopupArgs args;
    args.ChestType = ChestTypes::Team;
    args.ChestReward = guildStarChestReward;
    args.RVLimit = 0;
    args.ChestGemColor = ChestColor::OCEANBLUE;
    args.OnQuestChestOpen = {this, [this](const ItemRewards& total, const ItemRewards&) { OnRewardChestOpen(total); }};
    args.OnPopupOpen = {this, [this] { OnGuildStarChestRewardPopupOpen(); }};
    args.OnPopupClose = {this, [this] { OnGuildStarChestRewardPopupClose(); }};
    Popups().ShowChestRewardPopup(std::move(args));
}

// The bars freeze their counters on the event, so it comes before the grant.
void GuildStarChestController::OnRewardChestOpen(const ItemRewards& reward) {
    OnGuildStarChestRewardChestOpen(reward);
    Controllers().RewardController->ClaimGuildStarChestReward(reward);
}

}  // namespace tandix
