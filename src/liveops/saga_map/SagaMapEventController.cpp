/*
 * Runs the saga map: collected items build a balance, starting a stage spends from it, and a win
 * unlocks the next stage and puts its reward on the unclaimed list until it is claimed. The state
 * is kept in one progress record of the user, which methods copy, change and store again before
 * they announce the update. The configuration in force supplies the stages, their costs and level
 * settings. Help from teammates arrives by chat message or by a fetch of waiting helps, and both
 * feed the same balance.
 */
#include "liveops/saga_map/SagaMapEventController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/events/BusEvents.h"
#include "core/scenes/SceneLoadingController.h"
#include "core/session/SessionDataController.h"
#include "core/time/TimeController.h"
#include "core/util/GameConstants.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardController.h"
#include "liveops/cyclic/EventConfigChoice.h"
#include "platform/runtime/Log.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/HelpRecords.h"
#include "player/network/wire/ReturnCodes.h"
#include "player/record/CreditedHelps.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* RewardName = "Saga Map";
constexpr const char* MissionName = "scavenger_hunt";
constexpr const char* NewEventId = "saga_event_0";
constexpr int HelpWaitMinutes = 240;

UserController& Users() {
    return *Controllers().UserController;
}

/// A stage record that carries another milestone's number and rewards.
SagaMapEventMilestone WithRewardsOf(const SagaMapEventMilestone& stage, const EventMilestone& rewards) {
    SagaMapEventMilestone copy = stage;
    // Assigns the base part alone, so the copy takes the other milestone's number and rewards but
    // keeps the stage's own fields, such as its item and level settings.
    static_cast<EventMilestone&>(copy) = rewards;
    return copy;
}

}  // namespace

// The map in force

const std::vector<SagaMapEventModelConfig>& SagaMapEventController::ConfigsInForce() const {
    // The namespace is spelled out because the member has the same name and would otherwise hide
    // the free function.
    return tandix::ConfigsInForce(*Controllers().ConfigController->SagaMapEventsConfig);
}

// Brings the index into the range of the configurations in force before storing it. With none in
// force there is no range, and the stored index stays as it is.
void SagaMapEventController::SetEventConfigIndex(int index) {
    const auto& configs = ConfigsInForce();
    if (!configs.empty())
        Users().SetSagaMapEventConfigIndex(ReduceConfigIndex(index, static_cast<int>(configs.size())));
}

// The result is null when there is no configuration to use; the getters below turn that into an
// empty id, an empty stage list, a null reward or 0.
const SagaMapEventModelConfig* SagaMapEventController::GetCurrentEventConfig() const {
    return ConfigAt(ConfigsInForce(), Users().GetSagaMapEventConfigIndex());
}

std::string SagaMapEventController::GetCurrentEventConfigId() const {
    const SagaMapEventModelConfig* config = GetCurrentEventConfig();
    return config ? config->eventConfigId : std::string();
}

const std::vector<SagaMapEventMilestone>& SagaMapEventController::GetMilestones() const {
    // The method returns a reference, so the empty answer needs a vector that outlives the call.
    static const std::vector<SagaMapEventMilestone> none;
    const SagaMapEventModelConfig* config = GetCurrentEventConfig();
    return config ? config->milestones : none;
}

const EventMilestone* SagaMapEventController::GetFinalRewardMilestone() const {
    const SagaMapEventModelConfig* config = GetCurrentEventConfig();
    return config ? &config->finalReward : nullptr;
}

const SagaMapEventMilestone* SagaMapEventController::GetMilestoneForProgressLevel(int level) const {
    return FindMilestone(GetMilestones(), level);
}

// The number of stages won doubles as the index of the stage to play: after 2 wins it is
// stages[2], the third. The clamp keeps the last stage once all are won, so with 5 stages and 5
// wins it is stages[4]. Without a record the first stage is used; without stages the result is
// null.
const SagaMapEventMilestone* SagaMapEventController::CurrentStage() const {
    const auto& stages = GetMilestones();
    if (stages.empty()) return nullptr;
    const SagaMapEventProgressDTO* progress = Users().GetSagaMapProgress();
    const int won = progress ? progress->milestoneUnlocked : 0;
    return &stages[std::clamp(won, 0, static_cast<int>(stages.size()) - 1)];
}

int SagaMapEventController::GetNextLevelRequirement() {
    const auto& stages = GetMilestones();
    const int won = GetMilestoneLevel();
    // Unlike CurrentStage this does not fall back to the last stage: once all are won, nothing
    // more is required and the answer is 0.
    if (won < 0 || won >= static_cast<int>(stages.size())) return 0;
    return stages[won].amountRequiredToAttemptLevel;
}

int SagaMapEventController::GetProgressTowardsNextMilestone() {
    const SagaMapEventProgressDTO* progress = GetEventSpecificProgress();
    return progress ? progress->itemsCollectedTowardsLevelAttempt : 0;
}

bool SagaMapEventController::HasCompletedAllMilestones() {
    const SagaMapEventProgressDTO* progress = GetEventSpecificProgress();
    return progress && progress->milestoneUnlocked >= static_cast<int>(GetMilestones().size());
}

PairMatchItemTypes SagaMapEventController::GetItemToCollect() {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->itemRequired : PairMatchItemTypes{};
}

int SagaMapEventController::GetMinItemSpawnAmount() const {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->minItemSpawn : 0;
}

int SagaMapEventController::GetMaxItemSpawnAmount() const {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->maxItemSpawn : 0;
}

int SagaMapEventController::GetLevelDuration() const {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->levelConfig.time : 0;
}

int SagaMapEventController::GetDifficultyAdjustment() const {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->difficultyAdjustment : 0;
}

int SagaMapEventController::GetLevelRows() const {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->levelConfig.rows : 0;
}

int SagaMapEventController::GetLevelColumns() const {
    const SagaMapEventMilestone* stage = CurrentStage();
    return stage ? stage->levelConfig.columns : 0;
}

int SagaMapEventController::GetIapItemAwardAmount() const {
    const SagaMapEventModelConfig* config = GetCurrentEventConfig();
    return config ? config->iapItemAmountToReward : 0;
}

// The record

SagaMapEventProgressDTO* SagaMapEventController::GetEventSpecificProgress() {
    return Users().GetSagaMapProgress();
}

// Writes the record as given, balance included. Methods that change the balance must use this and
// not SetProgress, which for a running event puts the stored balance back.
void SagaMapEventController::Store(const SagaMapEventProgressDTO& progress) {
    Users().SetSagaMapProgress(progress);
}

void SagaMapEventController::SetProgress(const CyclicEventProgressDTOBase& progress, bool isNew) {
    // The cast is unchecked, so callers must pass a real SagaMapEventProgressDTO behind the base
    // reference.
    SagaMapEventProgressDTO record = static_cast<const SagaMapEventProgressDTO&>(progress);
    // The balance moves only through this controller; a copy the base kept does not set it back.
    if (!isNew)
        if (const SagaMapEventProgressDTO* stored = GetEventSpecificProgress())
            record.itemsCollectedTowardsLevelAttempt = stored->itemsCollectedTowardsLevelAttempt;
    Store(record);
}

void SagaMapEventController::SetupNewEvent(int endTimestamp) {
    SetupNextEvent(NewEventId, endTimestamp);
}

// Starts from a blank record, so the balance, the won stages and the unclaimed rewards of the last
// event end here.
void SagaMapEventController::SetupNextEvent(const std::string& eventConfigId, int endTimestamp) {
    SagaMapEventProgressDTO progress;
    progress.eventID = eventConfigId;
    progress.endTimestamp = endTimestamp;
    // The number refers to a stage of the previous map and could match a different stage of the
    // new one.
    _stageRewardOwed = 0;
    // Passing true keeps SetProgress from carrying the old balance into the new event.
    SetProgress(progress, true);
}

// Gives the stored record while the event is running and null once it is over or waits for its
// claim, so that late results change nothing. The pointer leads to the live record; callers that
// change it work on a copy and store that.
SagaMapEventProgressDTO* SagaMapEventController::GuardedProgress() {
    if (!IsEventActive() || IsWaitingForClaim()) return nullptr;
    return GetEventSpecificProgress();
}

void SagaMapEventController::SetUserSawProgressFtue(bool seen) {
    if (SagaMapEventProgressDTO* stored = GetEventSpecificProgress()) {
        SagaMapEventProgressDTO progress = *stored;
        progress.sawFtue = seen;
        SetProgress(progress, false);
    }
}

void SagaMapEventController::SetUserSawProgressFtuePart2(bool seen) {
    if (SagaMapEventProgressDTO* stored = GetEventSpecificProgress()) {
        SagaMapEventProgressDTO progress = *stored;
        progress.sawFtuePart2 = seen;
        SetProgress(progress, false);
    }
}

// Items

void SagaMapEventController::ProgressMade(int /*timeLeft*/, int itemsCollected) {
    SagaMapEventProgressDTO* stored = GuardedProgress();
    if (!stored) return;
    SagaMapEventProgressDTO progress = *stored;
    // Two counts move together: the balance, which stage attempts spend, and the total, which
    // LevelStarted leaves alone. With 8 in both, collecting 5 gives 13 and 13; a stage that costs
    // 10 then leaves 3 and 13.
    progress.itemsCollectedTowardsLevelAttempt += itemsCollected;
    progress.itemsCollectedInTotal += itemsCollected;
    Store(progress);
    Controllers().AnalyticsController->SagaMapMapEventItemCollected(ToString(GetItemToCollect()), itemsCollected,
                                                                    progress.milestoneUnlocked);
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
}

void SagaMapEventController::PurchasedItem(int items) {
    // Reads the record without the guard of ProgressMade, so bought items are credited even when
    // the event no longer runs, as long as a record exists.
    const SagaMapEventProgressDTO* stored = GetEventSpecificProgress();
    if (!stored) return;
    SagaMapEventProgressDTO progress = *stored;
    progress.itemsCollectedTowardsLevelAttempt += items;
    progress.itemsCollectedInTotal += items;
    progress.itemsPurchased += items;
    Store(progress);
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
}

// Stages

void SagaMapEventController::LoadSagaMapLevel() {
    SessionDataController& session = *Controllers().SessionDataController;
    session.LevelType = LevelType::Scavenger;
    // Set before the level's start is announced, because LevelStarted returns at once while this
    // flag is off.
    session.IsEventLevel = true;
    Controllers().SceneLoadingController->OpenScene(GameConstants::ScavengerScene, true);
    Controllers().EventSystemController->SendEvent(LevelStartedEvent());
}

// Takes the cost of the next stage from the given record. A balance below the cost stays
// untouched, so it cannot turn negative: 12 items with a cost of 10 leave 2, while 9 stay 9.
void SagaMapEventController::SubtractRequiredItemFromBalance(SagaMapEventProgressDTO& progress, bool save) {
    for (const SagaMapEventMilestone& stage : GetMilestones()) {
        // Stage numbers count from 1 and milestoneUnlocked counts wins, so the stage being
        // attempted is always one above it.
        if (stage.number != progress.milestoneUnlocked + 1) continue;
        if (progress.itemsCollectedTowardsLevelAttempt < stage.amountRequiredToAttemptLevel) continue;
        progress.itemsCollectedTowardsLevelAttempt -= stage.amountRequiredToAttemptLevel;
        if (save) Store(progress);
        return;
    }
}

void SagaMapEventController::LevelStarted() {
    if (!Controllers().SessionDataController->IsEventLevel) return;
    SagaMapEventProgressDTO* stored = GuardedProgress();
    if (!stored) return;
    SagaMapEventProgressDTO progress = *stored;
    // Not saved here: the cost and the attempt counted below go into the record in a single Store.
    SubtractRequiredItemFromBalance(progress, false);
    ++progress.attemptsAtCurrentMilestone;
    Store(progress);
    // The cost is paid at the start and the methods for failing, quitting and leaving the app only
    // report, so an attempt that is not won gives nothing back.
    Controllers().AnalyticsController->SagaMapEventLevelStarted(MissionName, progress.milestoneUnlocked + 1,
                                                                progress.attemptsAtCurrentMilestone, 0);
}

void SagaMapEventController::EventLevelCompleted(int timeLeft) {
    SagaMapEventProgressDTO* stored = GuardedProgress();
    if (!stored) return;
    SetUserCheckingOutNewRewards();
    _userWonLastLevel = true;
    SagaMapEventProgressDTO progress = *stored;
    // The won stage and the number of attempts are read before the next lines reset and advance
    // the record; afterwards the same lookup would find the following stage.
    const SagaMapEventMilestone* won = GetMilestoneForProgressLevel(progress.milestoneUnlocked + 1);
    const int attempts = progress.attemptsAtCurrentMilestone;
    progress.attemptsAtCurrentMilestone = 0;
    ++progress.milestoneUnlocked;

    // The stage's reward is owed from this moment, so that leaving before the level-end popup pays it loses nothing;
    // the popup's claim takes it off again.
    _stageRewardOwed = 0;
    if (won && won->HasRewards()) {
        // The list holds plain EventMilestone entries, so the number and rewards are kept and the
        // stage's level settings are left out.
        progress.unclaimedRewards.push_back(*won);
        _stageRewardOwed = won->number;
    }
    const auto& stages = GetMilestones();
    const EventMilestone* finalReward = GetFinalRewardMilestone();
    // Winning the last stage adds the final reward behind the stage's own. With 5 stages, the
    // fifth win can leave two entries, and since _stageRewardOwed names the stage alone, the final
    // reward stays on the list for a separate claim.
    if (!stages.empty() && progress.milestoneUnlocked >= static_cast<int>(stages.size()) && finalReward &&
        finalReward->HasRewards())
        progress.unclaimedRewards.push_back(*finalReward);
    Store(progress);

    if (won)
        Controllers().AnalyticsController->SagaMapEventLevelCompleted(MissionName, won->number, attempts, timeLeft,
                                                                      *won);
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
}

// Confirms the remembered number against the record, since a claim made elsewhere may have taken
// the entry off the list. The popup therefore gets 0 for a reward that has already been paid.
int SagaMapEventController::GetStageRewardOwed() {
    const SagaMapEventProgressDTO* progress = GetEventSpecificProgress();
    if (!progress || _stageRewardOwed == 0) return 0;
    const bool stillOwed = std::ranges::find(progress->unclaimedRewards, _stageRewardOwed, &EventMilestone::number) !=
                           progress->unclaimedRewards.end();
    return stillOwed ? _stageRewardOwed : 0;
}

void SagaMapEventController::EventLevelFailed() {
    if (const SagaMapEventProgressDTO* progress = GuardedProgress())
        Controllers().AnalyticsController->SagaMapEventLevelFailed(MissionName, progress->milestoneUnlocked + 1,
                                                                   progress->attemptsAtCurrentMilestone, 0);
}

void SagaMapEventController::ReportAbandon(int timeLeft) {
    if (const SagaMapEventProgressDTO* progress = GuardedProgress())
        Controllers().AnalyticsController->SagaMapEventLevelAbandoned(MissionName, progress->milestoneUnlocked + 1,
                                                                      progress->attemptsAtCurrentMilestone, timeLeft);
}

void SagaMapEventController::LevelQuit(int timeLeft) {
    ReportAbandon(timeLeft);
}

void SagaMapEventController::AppQuitFromEvent(int timeLeft) {
    ReportAbandon(timeLeft);
}

// Rewards

void SagaMapEventController::ClaimMilestoneRewards(const EventMilestone& milestone) {
    // Just the number of the argument matters; the goods paid are those in the record, so a
    // caller's outdated copy cannot change the amounts.
    const EventMilestone* owed = FindUnclaimedMilestone(milestone.number);
    // Only a milestone that is owed is paid; the record holds none of that number.
    if (!owed) {
        Log::Error("Milestone was null during claim attempt");
        return;
    }
    // A copy is needed because the pointer leads into the stored list, which the Store below
    // replaces.
    const EventMilestone paid = *owed;
    SagaMapEventProgressDTO progress = *GetEventSpecificProgress();
    // The position is worked out in the stored list and used in the copy, which is still identical
    // at this point: an entry at offset 2 there is at offset 2 here. Nothing may change either
    // list between the copy and this line.
    progress.unclaimedRewards.erase(progress.unclaimedRewards.begin() +
                                    (owed - GetEventSpecificProgress()->unclaimedRewards.data()));
    if (_stageRewardOwed == paid.number) _stageRewardOwed = 0;
    Controllers().RewardController->ClaimCyclicEventRewards(paid.GetItemRewards(), RewardName);
    const auto& stages = GetMilestones();
    // Analytics expects a full stage record. A number that matches no stage is reported with the
    // details of the last stage, but with the rewards that were really paid.
    if (const SagaMapEventMilestone* stage = GetMilestoneForProgressLevel(paid.number))
        Controllers().AnalyticsController->SagaMapEventRewardItemCollected(WithRewardsOf(*stage, paid));
    else if (!stages.empty())
        Controllers().AnalyticsController->SagaMapEventRewardItemCollected(WithRewardsOf(stages.back(), paid));
    Store(progress);
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
}

void SagaMapEventController::ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones,
                                                      const ItemRewards& rewards) {
    // Pays the rewards exactly as passed in and empties the whole list, while the milestones go to
    // analytics alone. The caller must make sure that both arguments cover what the record still
    // owes.
    const SagaMapEventProgressDTO* stored = GetEventSpecificProgress();
    if (!stored) return;
    SagaMapEventProgressDTO progress = *stored;
    progress.unclaimedRewards.clear();
    _stageRewardOwed = 0;
    Controllers().RewardController->ClaimCyclicEventRewards(rewards, RewardName);
    Controllers().AnalyticsController->SagaMapEventRewardItemsCollected(milestones);
    Store(progress);
}

// Help from teammates

int SagaMapEventController::GetRemainingTimestampToNextRequestSagaHelp() const {
    // The time left is cut off at 0, so a moment already past reads as ready and not as a negative
    // wait.
    return std::max(0, Users().GetSagaHelpNextRequestTimestamp() - ServerNow());
}

void SagaMapEventController::RequestGuildHelp(Callback<ReturnCodes> onRequestSagaHelp) {
    // During the waiting time no request is sent and the callback is not called, so a caller
    // should not wait for an answer without checking the remaining time first.
    if (GetRemainingTimestampToNextRequestSagaHelp() > 0) return;
    _onRequestSagaHelpCallback = std::move(onRequestSagaHelp);
    Controllers().NetworkController->RequestGuildSagaHelpRequest(
        {this, [this](const RequestGuildSagaHelpResponseDTO& answer) {
             const ReturnCodes code = answer.serverReturnCode;
             _logController.Log(ZundLogLevels::Warning,
                                fmt::format("OnRequestSagaHelpRequestComplete Code -> {}", static_cast<int>(code)));
             // If help was already asked for, the wait comes from the remaining time in the
             // answer; after a new request it is set here to 240 minutes. Other codes leave both
             // the flag and the time alone, so the player may ask again.
             if (code == ReturnCodes::AlreadyRequestHelp) {
                 Users().SetIsWaitingSagaHelp(true);
                 Users().SetSagaHelpNextRequestTimestamp(ServerNow() + answer.guildSagaHelpRemainingRequestTimestamp);
             } else if (code == ReturnCodes::OK) {
                 Controllers().AnalyticsController->Social("request_saga_map_item");
                 Users().SetIsWaitingSagaHelp(true);
                 Users().SetSagaHelpNextRequestTimestamp(
                     Controllers().TimeController->AddMinutesToCurrentTimestamp(HelpWaitMinutes));
             }
             // The member is emptied before the callback runs, so one stored callback is not
             // called for a second answer.
             std::exchange(_onRequestSagaHelpCallback, nullptr)(code);
         }});
}

void SagaMapEventController::SendGuildHelp(const std::string& requestId, int remainingHelpCount) {
    Controllers().NetworkController->SendGuildSagaMapHelpRequest(
        requestId, remainingHelpCount,
        {this, [this](const SendGuildSagaHelpResponseDTO& answer) {
             // The record is fetched when the answer arrives, not when the request is sent, as the
             // event may have ended in between. In that case nothing is stored and OnSagaHelpSend
             // is not raised.
             SagaMapEventProgressDTO* stored = GuardedProgress();
             if (!stored) return;
             const ReturnCodes code = answer.serverReturnCode;
             _logController.Log(fmt::format("OnSendGuildHelpRequestComplete Code -> {}", static_cast<int>(code)));
             SagaMapEventProgressDTO progress = *stored;
             // Every answer stores the count it carries: a failed one carries 0. The backend holds the limit.
             if (code == ReturnCodes::AlreadySendHelpLimitMaxed)
                 Users().SetSagaSendHelpNextResetTimestamp(ServerNow() +
                                                           answer.guildSendSagaHelpRemainingResetTimestamp);
             Users().SetSagaSendHelpCount(answer.guildSendSagaHelpCount);
             if (code == ReturnCodes::OK) {
                 ++progress.itemsGiftedToTeammates;
                 Controllers().AnalyticsController->SagaMapEventGiftSent();
             }
             Store(progress);
             // Listeners get a pointer into the answer, or null on failure; one that needs the
             // help later has to copy it during the call.
             if (code == ReturnCodes::OK)
                 OnSagaHelpSend.Raise(code, answer.requestUserId, &answer.waitingHelp);
             else
                 OnSagaHelpSend.Raise(code, std::string(), nullptr);
         }});
}

void SagaMapEventController::OnSendHelpMessageReceived(const std::string& helpUserId,
                                                       const WaitingHelpDTO& waitingHelp) {
    SagaMapEventProgressDTO* stored = GuardedProgress();
    if (!stored || helpUserId != Users().GetUserId()) return;
    // The same help can arrive by chat and again in a fetch of waiting helps. The set refuses an
    // id it has already seen, and NoteCreditedHelp below is a second check before the item counts.
    // A help without an id skips the set.
    if (!waitingHelp.helpId.empty() && !_creditedHelpIds.insert(waitingHelp.helpId).second) return;
    // Delivered here, so the backend lists it no longer: a real mate's gift is not marked delivered there.
    if (!waitingHelp.helpId.empty()) ClearWaitingHelps({waitingHelp.helpId});
    if (!NoteCreditedHelp(waitingHelp.helpId)) return;
    Log::Info("Adding {} to user's saga items balance from a received help message.", 1);
    SagaMapEventProgressDTO progress = *stored;
    ++progress.itemsCollectedTowardsLevelAttempt;
    ++progress.itemsCollectedInTotal;
    ++progress.itemsGiftedFromTeammates;
    Store(progress);  // kept at once, as a waiting help is
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
}

void SagaMapEventController::GetWaitingHelps() {
    // Without an open request of the player there is nothing to fetch, so the network is left
    // alone.
    if (!IsEventActive() || !Users().GetIsWaitingSagaHelp()) return;
    Controllers().NetworkController->GetWaitingSagaHelpsRequest(
        {this, [this](const GetWaitingSagaHelpsResponseDTO& answer) {
             if (answer.serverReturnCode != ReturnCodes::OK || answer.waitingSagaHelps.empty()) return;
             SagaMapEventProgressDTO* stored = GuardedProgress();
             if (!stored) return;
             SagaMapEventProgressDTO progress = *stored;
             std::vector<std::string> taken;
             for (const WaitingHelpDTO& help : answer.waitingSagaHelps) {
                 // A help that leaves no more to give completes the request, and later calls stop
                 // asking until help is requested again.
                 if (help.remainingHelpCount <= 0) Users().SetIsWaitingSagaHelp(false);
                 // Listed before the duplicate checks, so a help that was already credited is
                 // still cleared from the backend instead of coming back with the next fetch.
                 if (!help.helpId.empty()) taken.push_back(help.helpId);
                 if (!help.helpId.empty() && !_creditedHelpIds.insert(help.helpId).second) continue;
                 if (!NoteCreditedHelp(help.helpId)) continue;
                 Log::Info("Adding {} to user's saga items balance from a waiting help.", 1);
                 // One item is added for each new help, to the copy. With 3 helps of which 1 is a
                 // duplicate, the balance rises by 2 and is stored once after the loop.
                 ++progress.itemsCollectedTowardsLevelAttempt;
                 ++progress.itemsCollectedInTotal;
                 ++progress.itemsGiftedFromTeammates;
             }
             Store(progress);
             // Only what was taken: an item that a mate gives meanwhile waits for the next fetch.
             ClearWaitingHelps(taken);
             Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
         }});
}

// An empty list clears every waiting item.
void SagaMapEventController::ClearWaitingHelps(const std::vector<std::string>& helpIds) {
    Controllers().NetworkController->ClearWaitingSagaHelpsRequest(helpIds, {});
}

void SagaMapEventController::SubscribeToEvents() {
    auto& messages = *FindChatHelpMessages();
    // Removing first keeps a single subscription when this is called repeatedly; a second one
    // would deliver each message twice. The chat messages must already exist here, whereas
    // unsubscribing copes with their absence.
    messages.Remove(this, &SagaMapEventController::OnSendHelpMessageReceived);
    messages.Add(this, &SagaMapEventController::OnSendHelpMessageReceived);
}

void SagaMapEventController::UnsubscribeFromEvents() {
    if (auto* messages = FindChatHelpMessages ? FindChatHelpMessages() : nullptr)
        messages->Remove(this, &SagaMapEventController::OnSendHelpMessageReceived);
}

// Screens

void SagaMapEventController::ShowEventProgressPopup(bool fromStarterPopup) {
    Popups().ShowSagaMapEventProgressPopup(fromStarterPopup);
}

void SagaMapEventController::ShowEventStarterPopup() {
    Popups().ShowSagaMapEventStartPopup();
}

void SagaMapEventController::ShowEventEndPopup() {
    Popups().ShowSagaMapEventEndPopup();
}

}  // namespace tandix
