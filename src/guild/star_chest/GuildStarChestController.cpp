#include "guild/star_chest/GuildStarChestController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/time/TimeController.h"
#include "economy/chest/ChestRewardPopup.h"
#include "economy/rewards/RewardController.h"
#include "guild/GuildController.h"
#include "guild/GuildPopupArgs.h"
#include "platform/storage/Prefs.h"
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
        return onClaimGuildStarChestReward(ReturnCodes::NotJoinedGuild, {}, nullptr);
    }
    _onClaimGuildStarChestReward = std::move(onClaimGuildStarChestReward);
    // The backend records the claim, and the device pays the share when its chest is opened. The claim is noted
    // before it leaves, so that "already claimed" for the noted chest is this player's own claim, whose answer a
    // killed game never heard: that answer carries the share, which is handed over then.
    const int chest = Controllers().UserController->GetGuildStarChestEndTimestamp();
    _wasClaimUnanswered = Prefs::HasKey(UnansweredClaimKey) && Prefs::GetInt(UnansweredClaimKey) == chest;
    Prefs::SetInt(UnansweredClaimKey, chest);
    Prefs::Flush();
    SendClaim();
}

void GuildStarChestController::SettleUnansweredClaim() {
    if (_isClaimUnderWay || _isShareOffered) return;
    if (Prefs::HasKey(UnopenedShareKey)) {
        const auto share = json::Read<GuildStarChestRewardDTO>(Prefs::GetString(UnopenedShareKey));
        if (!share) return Prefs::DeleteKey(UnopenedShareKey);
        return HandOverReward(ToItemRewards(*share));
    }
    if (!Prefs::HasKey(UnansweredClaimKey) || Controllers().UserController->Token.empty()) return;
    // Sent again for another chest, or once it is over, the claim would be one the player never made.
    if (Prefs::GetInt(UnansweredClaimKey) != Controllers().UserController->GetGuildStarChestEndTimestamp() ||
        !IsGuildStarChestAvailable()) {
        return Prefs::DeleteKey(UnansweredClaimKey);
    }
    _wasClaimUnanswered = true;
    _onClaimGuildStarChestReward = {Unowned, [](ReturnCodes, const std::string&, const GuildStarChestRewardDTO*) {}};
    SendClaim();
}

void GuildStarChestController::SendClaim() {
    _isClaimUnderWay = true;
    Controllers().NetworkController->ClaimGuildStarChestRewardRequest(
        {this, &GuildStarChestController::OnClaimComplete});
}

void GuildStarChestController::OnClaimComplete(const ClaimGuildStarChestResponseDTO& answer) {
    _isClaimUnderWay = false;
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimGuildStarChestRewardComplete Code -> {}", static_cast<int>(code)));
    if (code != ReturnCodes::OK && code != ReturnCodes::AlreadyClaimedGuildStarChestReward) {
        // A claim the backend refused outright holds nothing unpaid; one lost on the way may.
        const bool mayHaveArrived = code == ReturnCodes::InternalServerError || code == ReturnCodes::InvalidHash;
        if (!mayHaveArrived) Prefs::DeleteKey(UnansweredClaimKey);
        return _onClaimGuildStarChestReward(code, {}, nullptr);
    }
    UserController& user = *Controllers().UserController;
    user.SetGuildChestStarAmountDelta(0);
    user.SetLastClaimedGuildStarChestId(answer.lastClaimedGuildStarChestId);
    const GuildStarChestRewardDTO& share = answer.guildStarChestReward;
    const bool isOwed = code == ReturnCodes::OK || (_wasClaimUnanswered && ToItemRewards(share).HasRewards());
    Prefs::DeleteKey(UnansweredClaimKey);
    if (isOwed) Prefs::SetString(UnopenedShareKey, json::Write(share));
    user.SaveNow();  // the chest claimed, and its share kept until the chest is opened
    if (isOwed) HandOverReward(ToItemRewards(share));
    _onClaimGuildStarChestReward(code, answer.lastClaimedGuildStarChestId, &share);
}

ItemRewards GuildStarChestController::ToItemRewards(const GuildStarChestRewardDTO& reward) {
    return ItemRewards(reward.goldRewardAmount, reward.lifeRewardAmount, reward.powerUpRewardList);
}

void GuildStarChestController::HandOverReward(const ItemRewards& reward) {
    _isShareOffered = true;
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
    args.OnPopupClose = {this, [this] {
                             _isShareOffered = false;
                             OnGuildStarChestRewardPopupClose();
                         }};
    Popups().ShowChestRewardPopup(std::move(args));
}

void GuildStarChestController::ShowGuildStarChestPopup() {
    // The share of a claim answered 0 is handed over by OnClaimComplete, not through the popup, so that it is also
    // handed over when the popup closed before the answer came.
    GuildStarChestPopupArgs args;
    args.OnPopupOpen = {this, [this] { OnGuildStarChestPopupOpen(); }};
    args.OnPopupClose = {this, [this] { OnGuildStarChestPopupClose(); }};
    Popups().ShowGuildStarChestPopup(std::move(args));
}

void GuildStarChestController::ShowGuildJoinStarChestPopup() {
    GuildJoinStarChestPopupArgs args;
    args.OnJoinGuild = {this, [this] { OnGuildJoinStarChestJoinButtonClick(); }};
    args.OnPopupOpen = {this, [this] { OnGuildJoinStarChestPopupOpen(); }};
    args.OnPopupClose = {this, [this] { OnGuildJoinStarChestPopupClose(); }};
    Popups().ShowGuildJoinStarChestPopup(std::move(args));
}

// The bars freeze their counters on the event, so it comes before the grant.
void GuildStarChestController::OnRewardChestOpen(const ItemRewards& reward) {
    OnGuildStarChestRewardChestOpen(reward);
    Controllers().RewardController->ClaimGuildStarChestReward(reward);
    Prefs::DeleteKey(UnopenedShareKey);
    Controllers().UserController->SaveNow();  // the share paid, and its note gone
}

}  // namespace tandix
