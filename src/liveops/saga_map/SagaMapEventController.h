#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/log/ZundLogController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"
#include "player/network/wire/CyclicEventProgress.h"

namespace tandix {

enum class ReturnCodes : int;
struct WaitingHelpDTO;

/// The rotating event "Field Day": matched pairs of one item, won in normal levels, pay the price of the next stage
/// of a map. A stage is a level of its own with a list of goal items, played in "ScavengerScene"; winning it opens
/// the next one and owes its reward. Items can also be bought, and teammates can give them.
///
/// A stage goes: locked (the balance is short) -> unlocked -> playing (the price was paid at the level's start) ->
/// won (its reward waits in the unclaimed rewards until the level-end popup or the map pays it) -> the next stage.
/// After the last stage the map's grand prize waits there too. Without a map in force (an empty list) every figure
/// is 0 and no item is asked for.
class SagaMapEventController : public CyclicEventControllerBase {
public:
    /// A send of help to a teammate was answered: the code, and on success whom it went to and their request.
    Event<ReturnCodes, const std::string&, const WaitingHelpDTO*> OnSagaHelpSend;
    /// The team chat's word of an item a mate gave (the id of the member it went to, and the help), or null once the
    /// chat is gone. The chat stands above the events, so the game sets this when it wires its controllers; a running
    /// occurrence listens to it from its start to its end.
    std::function<Event<const std::string&, const WaitingHelpDTO&>*()> FindChatHelpMessages;

    std::string GetEventType() const override { return "saga"; }
    void SetEventConfigIndex(int index) override;
    int GetNextLevelRequirement() override;
    int GetProgressTowardsNextMilestone() override;
    void ShowEventProgressPopup(bool fromStarterPopup) override;
    void ShowEventStarterPopup() override;
    void ShowEventEndPopup() override;
    void LevelStarted() override;
    void EventLevelCompleted(int timeLeft) override;
    void LevelQuit(int timeLeft) override;
    void EventLevelFailed() override;
    void AppQuitFromEvent(int timeLeft) override;
    void ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones, const ItemRewards& rewards) override;
    void ClaimMilestoneRewards(const EventMilestone& milestone) override;
    const SagaMapEventMilestone* GetMilestoneForProgressLevel(int level) const override;
    bool HasCompletedAllMilestones() override;
    PairMatchItemTypes GetItemToCollect() override;
    SagaMapEventProgressDTO* GetEventSpecificProgress() override;
    std::string GetCurrentEventConfigId() const override;
    void SetupNewEvent(int endTimestamp) override;
    void SetupNextEvent(const std::string& eventConfigId, int endTimestamp) override;
    void ProgressMade(int timeLeft, int itemsCollected) override;
    void SetProgress(const CyclicEventProgressDTOBase& progress, bool isNew) override;
    using CyclicEventControllerBase::ClaimAllMilestoneRewards;

    /// The map in force, or null.
    const SagaMapEventModelConfig* GetCurrentEventConfig() const;
    /// Empty without a map.
    const std::vector<SagaMapEventMilestone>& GetMilestones() const;
    /// Null without a map.
    const EventMilestone* GetFinalRewardMilestone() const;

    // The next stage's figures; after the last win, the last stage's. 0 without a map.
    int GetMinItemSpawnAmount() const;
    int GetMaxItemSpawnAmount() const;
    int GetLevelDuration() const;  // seconds
    int GetDifficultyAdjustment() const;
    int GetLevelRows() const;
    int GetLevelColumns() const;

    /// The items that one purchase gives.
    int GetIapItemAwardAmount() const;
    /// Banks bought items in the player's progress, if there is any.
    void PurchasedItem(int items);
    /// Starts the next stage's level; the caller has checked that the player has a life.
    void LoadSagaMapLevel();
    /// Pays the next stage's price from the balance when the balance covers it.
    void SubtractRequiredItemFromBalance(SagaMapEventProgressDTO& progress, bool save);
    /// Whether a stage was won since the last call.
    bool GetUserWonLastLevel() { return std::exchange(_userWonLastLevel, false); }
    /// The stage whose win the last stage level counted, and whose reward it still owes; 0 for none. A win that was
    /// not counted (the slot ended during the level) owes nothing here.
    int GetStageRewardOwed();
    void SetUserSawProgressFtue(bool seen);
    void SetUserSawProgressFtuePart2(bool seen);

    // Help from teammates.
    bool IsRequestSagaHelpAvailable() const { return GetRemainingTimestampToNextRequestSagaHelp() <= 0; }
    /// Seconds until another request may be sent, at least 0.
    int GetRemainingTimestampToNextRequestSagaHelp() const;
    /// Asks the team for items; `onRequestSagaHelp` hears the answer's code. Nothing while the wait runs.
    void RequestGuildHelp(Callback<ReturnCodes> onRequestSagaHelp);
    /// Gives one item to the request of that teammate.
    void SendGuildHelp(const std::string& requestId, int remainingHelpCount);
    /// Fetches and banks the items teammates gave while the player was away.
    void GetWaitingHelps();
    void ClearWaitingHelps(const std::vector<std::string>& helpIds);

protected:
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    const std::vector<SagaMapEventModelConfig>& ConfigsInForce() const;
    /// The next stage, clamped to the map; null without a map.
    const SagaMapEventMilestone* CurrentStage() const;
    /// The record when the hooks of a running occurrence may change it, else null.
    SagaMapEventProgressDTO* GuardedProgress();
    void Store(const SagaMapEventProgressDTO& progress);
    void OnSendHelpMessageReceived(const std::string& helpUserId, const WaitingHelpDTO& waitingHelp);
    void ReportAbandon(int timeLeft);

    ZundLogController _logController{ZundLogLevels::Log, "SagaMapEventController"};
    Callback<ReturnCodes> _onRequestSagaHelpCallback;
    bool _userWonLastLevel = false;
    int _stageRewardOwed = 0;
    std::set<std::string> _creditedHelpIds;  // in this run, live or waiting: each counts once
};

}  // namespace tandix
