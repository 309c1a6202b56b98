#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/GuildRecords.h"
#include "player/network/wire/HelpRecords.h"
#include "player/network/wire/RecordsFwd.h"
#include "player/network/wire/ReturnCodes.h"

namespace tandix {

/// The one way to the team endpoints. Applies each outcome to the player record, raises the team events, and hands
/// the outcome to the caller. It holds no team record: the membership lives in the player record, and the pages
/// fetch the full record when they need it.
///
/// Each operation has one callback slot: a second call before the first answer replaces the waiting callback, which
/// then receives both answers. A record passed to a callback is null unless the code is 0, and lives for the call.
/// Every callback runs in a later frame, exactly once per answer, also for dropped and forged answers (code -1, -10).
class GuildController : public Component {
public:
    static constexpr int LastLockedLevel = 5;  // teams open at the level after it
    static constexpr int MaxMembers = 50;
    static constexpr int CreatePrice = 200;      // gold
    static constexpr int FirstJoinReward = 100;  // gold, once per player
    static constexpr int HelpCooldownMinutes = 240;
    static constexpr int MaxStoredLivesToAsk = 10;  // a request is offered below this many stored lives
    static constexpr int MaxHelpsPerWindow = 15;    // lives sent, and battle-pass gifts claimed
    static constexpr int LargeScoreUpdate = 50'000;
    static constexpr int BattlePassGiftGold = 50;  // a mate's gift of their pass
    static constexpr int LifeGiftGold = 1;         // earned for each life given to a mate
    /// In the key-value store: the sender of a gift claim that has left and has no answer yet.
    static constexpr const char* UnansweredGiftClaimKey = "GuildGiftClaimUnanswered";
    /// In the key-value store: each mate a life was sent to and no answer came yet, with the count sent, one a line.
    static constexpr const char* UnansweredLifeGiftKey = "GuildLifeGiftUnanswered";

    template <class Record>
    using RecordCallback = Callback<ReturnCodes, const Record*>;
    using GuildsCallback = Callback<ReturnCodes, const std::vector<GuildInfoDTO>&>;

    Event<> OnFirstTimeGuildJoinStart;     // before the first-join reward is granted
    Event<> OnFirstTimeGuildJoinComplete;  // right after
    Event<> OnGuildJoin;                   // a join or a create has been applied to the player record
    Event<> OnGuildLeave;
    Event<> OnGuildUpdate;
    Event<> OnGuildRequestHelp;
    /// With the id of the member who asked and the life sent to them, both only on code 0.
    Event<ReturnCodes, const std::string&, const std::optional<WaitingHelpDTO>&> OnGuildHelpSend;
    /// With the id of the member whose gift was claimed, only on code 0.
    Event<ReturnCodes, const std::string&> OnGuildBattlePassHelpClaim;
    Event<GuildEventTypes> OnGuildActiveEventReceived;

    bool IsGuildUnlocked() const;
    bool IsUserJoinedGuild() const;

    // ---- Membership (GuildController.cpp)
    void GetSuggestedGuilds(GuildsCallback onComplete);
    void SearchGuilds(const std::string& searchPattern, GuildsCallback onComplete);
    void GetGuild(const std::string& guildId, RecordCallback<GuildInfoDTO> onComplete);
    /// On code 0 the team is stored and its price charged, whether or not the caller is still there.
    void CreateGuild(const std::string& guildName, const std::string& guildDescription, int minLevelRequirement,
                     int badgeId, int status, RecordCallback<GuildInfoDTO> onComplete);
    /// Also moves the player out of the team they are in.
    void JoinGuild(const std::string& guildId, RecordCallback<GuildInfoDTO> onComplete);
    /// Completes with the outcome and, on success, with teams to join instead.
    void LeaveGuild(const std::string& guildId, GuildsCallback onComplete);
    /// With -1 for both the level and the status, only the name changes.
    void UpdateGuild(const std::string& guildId, const std::string& guildName, const std::string& guildDescription,
                     int minLevelRequirement, int status, Callback<ReturnCodes> onComplete);
    void PromoteGuildMember(const std::string& promoteUserId, const std::string& guildId,
                            Callback<ReturnCodes> onComplete);
    void DemoteGuildMember(const std::string& demoteUserId, const std::string& guildId,
                           Callback<ReturnCodes> onComplete);
    void KickGuildMember(const std::string& kickUserId, const std::string& guildId, Callback<ReturnCodes> onComplete);
    /// Code 72 means that one of the teams took the player in, and the player is now its member.
    void CheckAppliedGuilds(const std::vector<std::string>& appliedGuilds,
                            RecordCallback<CheckAppliedGuildsResponseDTO> onComplete);
    void ApplyGuild(const std::string& guildId, RecordCallback<ApplyGuildResponseDTO> onComplete);
    void AcceptApplyGuild(const std::string& applyUserId, const std::string& guildId,
                          RecordCallback<AcceptApplyGuildResponseDTO> onComplete);
    void RejectApplyGuild(const std::string& applyUserId, const std::string& guildId,
                          RecordCallback<RejectApplyGuildResponseDTO> onComplete);
    /// Clears what the player record holds about the team, for a player found to be no longer in it.
    void OnLeaveGuild();

    // ---- Help and events (GuildControllerHelp.cpp)
    /// Seconds, never below 0.
    int GetRemainingTimestampToNextRequestGuildHelp() const;
    bool IsRequestGuildHelpAvailable() const;
    /// Ignored, callback included, while the cooldown runs.
    void RequestGuildHelp(Callback<ReturnCodes> onRequestGuildHelp);
    int GetRemainingTimestampToNextGuildResetSendHelp() const;
    /// The outcome is OnGuildHelpSend; the gold is added just before it. A life sent while another is under way is
    /// sent after it, and has its own outcome.
    void SendGuildHelp(const std::string& requestUserId, int remainingHelpCount);
    int GetRemainingTimestampToNextGuildResetClaimBattlePassHelp() const;
    /// The outcome is OnGuildBattlePassHelpClaim; the gold is added after it. A claim made while another is under
    /// way is sent after it, and has its own outcome.
    void ClaimGuildBattlePassHelp(const std::string& sendUserId);
    /// Sends again a claim whose answer an earlier run, or this one, never saw.
    void SettleUnansweredGiftClaim();
    /// Sends again each life whose answer an earlier run, or this one, never saw.
    void SettleUnansweredLifeGifts();

    /// The event the menu shows, from the player record alone.
    GuildEventTypes GetCurrentGuildEventType() const;
    void GetActiveGuildEvent(RecordCallback<GetActiveGuildEventResponseDTO> onGetActiveGuildEvent);
    /// When teams are open, the player signed in and no event current.
    void RequestActiveGuildEventIfNecessary();
    /// Adds a level's stars to every running event and reports all unreported stars. The callback hears only of
    /// failures; on success each part that the backend took is cleared.
    void UpdateEventsProgress(int starAmountDelta, Callback<ReturnCodes> onUpdateEventsProgress = {});

private:
    void OnStart() override;
    void OnCheatDetected();
    void OnSyncSuccess();

    void SettleUnansweredMembership();
    void JoinStep(const std::string& guildId);
    void JoinStep(const std::string& guildId, bool isFirstJoin);
    void FoundingStep(const std::string& guildId);
    bool _isFoundingUnderWay = false;
    bool _isJoinUnderWay = false;
    void StartMembership(const std::string& guildId);

    void OnRequestGuildHelpComplete(const RequestGuildHelpResponseDTO& answer);
    void OnSendGuildHelpComplete(const SendGuildHelpResponseDTO& answer);
    void SettleLifeGiftAnswer(const SendGuildHelpResponseDTO& answer);
    struct LifeGift {
        std::string requestUserId;
        int remainingHelpCount = 0;
    };
    bool _isLifeGiftUnderWay = false;
    bool _wasLifeGiftUnanswered = false;
    LifeGift _lifeGift;                       // under way
    std::vector<LifeGift> _waitingLifeGifts;  // to be sent in turn
    void OnClaimGuildBattlePassHelpComplete(const ClaimGuildBattlePassHelpResponseDTO& answer);
    void SettleGiftClaimAnswer(const ClaimGuildBattlePassHelpResponseDTO& answer);
    bool _isGiftClaimUnderWay = false;
    bool _wasGiftClaimUnanswered = false;
    std::string _giftClaimSender;                 // of the claim under way
    std::vector<std::string> _waitingGiftClaims;  // senders, to be claimed in turn
    void OnGetActiveGuildEventComplete(const GetActiveGuildEventResponseDTO& answer);
    void OnUpdateEventsProgressComplete(const UpdateEventsProgressResponseDTO& answer);

    GuildsCallback _onGetSuggestedGuilds;
    GuildsCallback _onSearchGuilds;
    RecordCallback<GuildInfoDTO> _onCreateGuild;
    RecordCallback<GuildInfoDTO> _onJoinGuild;
    GuildsCallback _onLeaveGuild;
    RecordCallback<GuildInfoDTO> _onGetGuild;
    Callback<ReturnCodes> _onUpdateGuild;
    Callback<ReturnCodes> _onPromoteGuildMember;
    Callback<ReturnCodes> _onDemoteGuildMember;
    Callback<ReturnCodes> _onKickGuildMember;
    RecordCallback<CheckAppliedGuildsResponseDTO> _onCheckAppliedGuilds;
    RecordCallback<ApplyGuildResponseDTO> _onApplyGuild;
    RecordCallback<AcceptApplyGuildResponseDTO> _onAcceptApplyGuild;
    RecordCallback<RejectApplyGuildResponseDTO> _onRejectApplyGuild;
    Callback<ReturnCodes> _onRequestGuildHelp;
    RecordCallback<GetActiveGuildEventResponseDTO> _onGetActiveGuildEvent;
    Callback<ReturnCodes> _onUpdateEventsProgress;
    ZundLogController _logController{ZundLogLevels::Log, "GuildController"};
};

}  // namespace tandix
