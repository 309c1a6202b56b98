#pragma once

#include <string>

#include "core/log/ZundLogController.h"
#include "economy/rewards/ItemRewards.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

/// The chest that a team's members fill with stars together. The backend counts the stars and decides who earned a
/// share; this side knows when the chest ends, claims the share and hands it to the player.
class GuildStarChestController : public Component {
public:
    /// The id of the chest is empty and the reward null unless the code is 0 or 196.
    using ClaimCallback = Callback<ReturnCodes, const std::string&, const GuildStarChestRewardDTO*>;
    /// In the key-value store: the end of the chest whose claim has left and has no answer yet.
    static constexpr const char* UnansweredClaimKey = "GuildStarChestClaimUnanswered";
    /// In the key-value store: a claimed share whose chest the player has not opened yet.
    static constexpr const char* UnopenedShareKey = "GuildStarChestShareUnopened";

    Event<> OnGuildStarChestFinish;  // once per run-out
    Event<const ItemRewards&> OnGuildStarChestRewardClaim;
    Event<> OnGuildStarChestPopupOpen;
    Event<> OnGuildStarChestPopupClose;
    Event<const ItemRewards&> OnGuildStarChestRewardChestOpen;  // before the grant
    Event<> OnGuildStarChestRewardPopupOpen;
    Event<> OnGuildStarChestRewardPopupClose;
    Event<> OnGuildJoinStarChestJoinButtonClick;
    Event<> OnGuildJoinStarChestPopupOpen;
    Event<> OnGuildJoinStarChestPopupClose;

    bool IsGuildStarChestAvailable() const;
    /// Seconds, never below 0.
    int GetRemainingTimestampToGuildStarChestFinish() const;
    /// Raises OnGuildStarChestFinish the first time it finds the chest over.
    bool IsGuildStarChestFinished();

    /// A share claimed with code 0 is handed over here, whether or not the caller is still there: the chest reward
    /// popup is queued and OnGuildStarChestRewardClaim raised. The caller only updates its view. So is the share that
    /// a 196 carries when it answers this device's own claim, whose first answer an earlier run never heard.
    void ClaimGuildStarChestReward(ClaimCallback onClaimGuildStarChestReward);
    /// Offers again a claimed share whose chest an earlier run never opened, or sends again a claim whose answer it
    /// never heard while that chest still runs.
    void SettleUnansweredClaim();
    /// What a share of the backend's chest comes to: its life amount is minutes of infinite lives.
    static ItemRewards ToItemRewards(const GuildStarChestRewardDTO& reward);
    /// Queues the chest reward popup, then raises OnGuildStarChestRewardClaim.
    void HandOverReward(const ItemRewards& reward);
    void ShowGuildStarChestRewardPopup(const ItemRewards& guildStarChestReward);
    /// The chest's popup for a member of a team; its open and close raise the popup events.
    void ShowGuildStarChestPopup();
    /// The prompt to join a team, for a player in none.
    void ShowGuildJoinStarChestPopup();
    void InitializeVariables() { _isGuildStarChestFinishActionInvoked = false; }

private:
    void SendClaim();
    void OnClaimComplete(const ClaimGuildStarChestResponseDTO& answer);
    void OnRewardChestOpen(const ItemRewards& reward);

    bool _isGuildStarChestFinishActionInvoked = false;
    bool _wasClaimUnanswered = false;
    bool _isClaimUnderWay = false;
    bool _isShareOffered = false;  // its chest reward popup is queued or showing
    ClaimCallback _onClaimGuildStarChestReward;
    ZundLogController _logController{ZundLogLevels::Log, "GuildStarChestController"};
};

}  // namespace tandix
