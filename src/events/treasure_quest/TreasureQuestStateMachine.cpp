/*
 * Drives the treasure quest from joining to payout. Initialize loads the config and the stored
 * counters, and once the player's level and the config allow it, it subscribes to the hub, builds
 * the states and enters the stored one. From then on control arrives mainly through hub events:
 * joining leads to InProgress, a counted win raises the streak and redraws the field, the last win
 * leads to Reward, a loss to CoolDown, and a claim to Finished. Streak and field size live in
 * members mirrored to the store, and popups receive copies of them in argument objects.
 */
#include "events/treasure_quest/TreasureQuestStateMachine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "ads/AdvertisementController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/session/SessionDataController.h"
#include "core/support/SupportLogController.h"
#include "events/treasure_quest/TreasureQuestInfoView.h"
#include "events/treasure_quest/TreasureQuestKeys.h"
#include "events/treasure_quest/TreasureQuestPopup.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestProgressPopup.h"
#include "events/treasure_quest/TreasureQuestProgressPopupJoining.h"
#include "events/treasure_quest/TreasureQuestRewardPopup.h"
#include "events/treasure_quest/TreasureQuestState.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

namespace keys = treasure_quest_keys;

namespace {

constexpr int MinimumShare = 14;

// Compares numbers, so it depends on the order in which LiveOpsStates is declared: a value below
// Available or above Reward counts as unknown. A state added to the enum inside that range is
// accepted here and therefore needs an entry in CreateStates.
bool IsKnownState(int key) {
    return key >= static_cast<int>(LiveOpsStates::Available) && key <= static_cast<int>(LiveOpsStates::Reward);
}

}  // namespace

TreasureQuestStateMachine::TreasureQuestStateMachine() = default;
TreasureQuestStateMachine::~TreasureQuestStateMachine() = default;

void TreasureQuestStateMachine::OnStart() {
    PopupController& popups = Popups();
    popups.SetFeatureTemplate("TreasureQuestPopup", MakePopupTemplate<TreasureQuestPopup>());
    popups.SetFeatureTemplate("TreasureQuestProgressPopupJoining",
                              MakePopupTemplate<TreasureQuestProgressPopupJoining>());
    popups.SetFeatureTemplate("TreasureQuestProgressPopup", MakePopupTemplate<TreasureQuestProgressPopup>());
    popups.SetFeatureTemplate("TreasureQuestRewardPopup", MakePopupTemplate<TreasureQuestRewardPopup>());
    // Unlike the popups above, the info view is registered as a function that adds a new view to
    // the container it is handed, with the reward passed in at that moment.
    popups.SetFeatureView("TreasureQuestInfoView", [](Widget& container, int reward) -> Widget& {
        return *container.Add(View<TreasureQuestInfoView>(reward).Fill());
    });
}

// The variables come first because the unlock check reads the minimum level and the enabled switch
// from the config copy they fill. _gameStart stays true until the last win of a run or a
// SetGameStart call changes it, and it is handed on to the state being entered.
void TreasureQuestStateMachine::Initialize() {
    InitializeVariables();
    ProcessUnlockStatus(_gameStart);
}

// Takes a copy of the config, so later changes in the controller are not seen until this runs
// again or GetTreasureQuestStateMachineData refreshes it. With nothing stored, the race begins at
// streak 0 with a full field.
void TreasureQuestStateMachine::InitializeVariables() {
    _treasureQuestConfigs = *Controllers().ConfigController->TreasureQuestData;
    _streak = GetInt(keys::Streak, 0);
    _participantCount = GetInt(keys::Participants, keys::FullField);
    _treasureQuestStateMachineData = {};
}

// Returns early for a player below the minimum level or a race that is off, leaving handlers and
// states uncreated on a first call. A later Initialize can still unlock the race, and repeated
// calls reuse the handlers and states already there.
void TreasureQuestStateMachine::ProcessUnlockStatus(bool isGameStart) {
    if (Controllers().UserController->GetUserLevel() < _treasureQuestConfigs.MinLevelToStartEvent || !IsEnabled())
        return;
    RegisterEvents();
    CreateStates();
    // A key outside the race's states (a damaged store) starts over as when none is stored.
    const int stored = GetInt(keys::CurrentState, static_cast<int>(LiveOpsStates::Available));
    const LiveOpsStates key = IsKnownState(stored) ? static_cast<LiveOpsStates>(stored) : LiveOpsStates::Available;
    // at() throws on a missing key, so CreateStates must have run. The state is entered directly
    // and not through TransitionToState, since it is being resumed: there is no previous state to
    // leave and no new key to store.
    _CurrentState = _States.at(key).get();
    _CurrentState->EnterState(isGameStart);
    // Set only after EnterState, so on the first start CanShowTreasureQuest still answers false
    // while the state is being entered.
    _treasureQuestInitialize = true;
    // Fired last, so that a listener asking for the state gets the one just entered.
    EventManager::DoFireUpdateTreasureQuestButtonEvent();
}

void TreasureQuestStateMachine::RegisterEvents() {
    // The exchange sets the flag and returns its old value, so a second Initialize stops here.
    // Without it a win would reach LevelComplete twice and climb two steps.
    if (std::exchange(_eventsInitialize, true)) return;
    EventManager& hub = EventManager::Hub();
    using Self = TreasureQuestStateMachine;
    hub.OnLevelStart + Observer(this, &Self::LevelStart);
    hub.OnLevelComplete + Observer(this, &Self::LevelComplete);
    hub.OnLevelFail.Add(this, &Self::LevelFail);
    hub.OnTreasureQuestJoin + Observer(this, &Self::JoinEvent);
    hub.OnGetTreasureQuestState + Observer(this, &Self::GetCurrentStateKey);
    hub.CanShowTreasureQuest + Observer(this, &Self::CanShowTreasureQuestEvent);
    hub.OnShowTreasureQuestProgressPopup + Observer(this, &Self::ShowTreasureQuestLevelEndPopup);
    hub.OnGetTreasureQuestStreak + Observer(this, &Self::GetStreakAnswer);
    hub.OnShowTreasureQuestRewardEvent + Observer(this, &Self::ShowTreasureQuestRewardPopupFromHub);
    hub.OnAddGoldEvent + Observer(this, &Self::AddGold);
    hub.OnGetTreasureQuestSateMachineDataEvent + Observer(this, &Self::GetTreasureQuestStateMachineData);
    hub.OnShowTreasureQuestInfoViewEvent + Observer(this, &Self::ShowTreasureQuestInfoView);
}

void TreasureQuestStateMachine::CreateStates() {
    // The states are built once because _CurrentState is a plain pointer into this map; replacing
    // the entries would leave it dangling.
    if (std::exchange(_statesInitialize, true)) return;
    _States[LiveOpsStates::Available] = std::make_unique<TreasureQuestAvailableState>(*this);
    _States[LiveOpsStates::InProgress] = std::make_unique<TreasureQuestProgressState>(*this);
    _States[LiveOpsStates::CoolDown] = std::make_unique<TreasureQuestCoolDownState>(*this);
    _States[LiveOpsStates::Reward] = std::make_unique<TreasureQuestRewardState>(*this);
    _States[LiveOpsStates::Finished] = std::make_unique<TreasureQuestFinishedState>(*this);
}

bool TreasureQuestStateMachine::IsEnabled() const {
    return _treasureQuestConfigs.TreasureQuestEnable && !_treasureQuestConfigs.TreasureQuestLevels.empty();
}

// Returns a reference into the config copy, valid only until _treasureQuestConfigs is assigned
// again. With 7 steps, index 9 gives the step at 6 and index -1 the one at 0. The empty check must
// come first, as std::clamp needs its lower bound not to exceed its upper one, and the fallback
// step keeps the field full.
const TreasureQuestLevelData& TreasureQuestStateMachine::StepAt(int index) const {
    static const TreasureQuestLevelData none{.MinPlayersCount = keys::FullField, .MaxPlayersCount = keys::FullField};
    const auto& steps = _treasureQuestConfigs.TreasureQuestLevels;
    if (steps.empty()) return none;
    return steps[std::clamp(index, 0, StepCount() - 1)];
}

// False for whatever state is asked while none has been entered, which keeps the gates built on it
// closed. GetCurrentState differs here: it reports Available in that case.
bool TreasureQuestStateMachine::IsIn(LiveOpsStates state) const {
    return _CurrentState && _CurrentState->StateKey() == state;
}

LiveOpsStates TreasureQuestStateMachine::GetCurrentState() const {
    return _CurrentState ? _CurrentState->StateKey() : LiveOpsStates::Available;
}

int TreasureQuestStateMachine::RemainingTime() const {
    return _CurrentState ? _CurrentState->EndTimeStamp : 0;
}

int TreasureQuestStateMachine::GetInt(std::string_view key, int defaultValue) {
    return Prefs::GetInt(key, defaultValue);
}

void TreasureQuestStateMachine::SetInt(std::string_view key, int value) {
    Prefs::SetInt(key, value);
}

int TreasureQuestStateMachine::Attempts() {
    return GetInt(keys::CurrentLevelAttempts, 0);
}

void TreasureQuestStateMachine::TransitionToState(LiveOpsStates stateKey) {
    // The states flush the store as they store their ends; with the key written first, a kill at any of those
    // moments leaves a store from which the new state resumes.
    SetInt(keys::CurrentState, static_cast<int>(stateKey));
    StateManager::TransitionToState(stateKey);
    SetInt(keys::CurrentState, static_cast<int>(stateKey));
    Prefs::Flush();
}

// Which levels count

bool TreasureQuestStateMachine::IsOrdinaryLevel() const {
    const ControllerManager* registry = ControllerManager::Instance();
    if (!registry || !registry->SessionDataController) return false;
    const SessionDataController& session = *registry->SessionDataController;
    return !session.IsEventLevel && session.SelectedDailyChallenge == DateTime{};
}

bool TreasureQuestStateMachine::CanShowTreasureQuest() const {
    return _treasureQuestInitialize && IsEnabled() && IsIn(LiveOpsStates::InProgress) && IsOrdinaryLevel();
}

// Accepts Reward as well because LevelComplete has already moved there after the last win, when
// the win that earned the pot is still to be animated.
bool TreasureQuestStateMachine::CanPlayWinningAnimation() const {
    return _treasureQuestInitialize && IsEnabled() &&
           (IsIn(LiveOpsStates::InProgress) || IsIn(LiveOpsStates::Reward)) && IsOrdinaryLevel();
}

// The streak is also the index of the step being played: with 2 wins the third step, index 2,
// gives the difficulty. Returns 0 when the level does not count.
int TreasureQuestStateMachine::GetDifficulty() const {
    if (!CanShowTreasureQuest()) return 0;
    return StepAt(std::min(_streak, StepCount() - 1)).AddedDifficulty;
}

// Before a state has been entered the Finished test passes, so the player's level and the switch
// decide alone.
bool TreasureQuestStateMachine::CanShowTreasureQuestEvent() const {
    return Controllers().UserController->GetUserLevel() > _treasureQuestConfigs.MinLevelToStartEvent &&
           !IsIn(LiveOpsStates::Finished) && _treasureQuestConfigs.TreasureQuestEnable;
}

// An uninitialised race counts as waiting too, since no state exists yet to ask. A missing
// controller or a thrown exception gives false, so the introduction is skipped and the caller is
// not interrupted.
bool TreasureQuestStateMachine::IsFirstTimeOpen() const {
    try {
        const ControllerManager* registry = ControllerManager::Instance();
        if (!registry || !registry->UserController) return false;
        return _treasureQuestConfigs.TreasureQuestEnable &&
               (!_treasureQuestInitialize || IsIn(LiveOpsStates::Available)) &&
               registry->UserController->GetUserLevel() > _treasureQuestConfigs.MinLevelToStartEvent &&
               GetInt(keys::FirstOpen, 0) == 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

void TreasureQuestStateMachine::SetFirstTimeOpened() {
    SetInt(keys::FirstOpen, 1);
    Prefs::Flush();
}

// With 7 steps the streak becomes 6, and the next counted win makes it 7 and opens the pot. The
// max keeps it at 0 when there are no steps.
void TreasureQuestStateMachine::ActivateLastStage() {
    UpdateStreak(std::max(0, StepCount() - 1));
}

// ITreasureQuest

void TreasureQuestStateMachine::UpdateStreak(int streak) {
    _streak = streak;
    SetInt(keys::Streak, streak);
}

void TreasureQuestStateMachine::UpdateParticipantCount(int participants) {
    _participantCount = participants;
    SetInt(keys::Participants, participants);
}

void TreasureQuestStateMachine::ShowStarterPopup() {
    auto args = std::make_shared<TreasureQuestPopupArgs>();
    args->TreasureQuestState = GetCurrentState();
    args->Time = RemainingTime();
    args->Streak = _streak;
    args->Participants = _participantCount;
    args->Reward = Controllers().ConfigController->TreasureQuestData->RewardAmount;
    args->IsNewCanvas = true;
    Popups().ShowTreasureQuestPopup(std::move(args));
}

// _giveReward works as a latch: a second call is ignored until RewardIsClaimed releases it, so the
// popup is not opened twice for one pot. Requests through the hub go to
// ShowTreasureQuestRewardPopup directly and do not touch the latch.
void TreasureQuestStateMachine::OpenRewardView(bool useQueueSystem) {
    if (std::exchange(_giveReward, true)) return;
    ShowTreasureQuestRewardPopup(useQueueSystem, {});
}

void TreasureQuestStateMachine::RewardIsClaimed(int amount) {
    _giveReward = false;
    RewardClaimed(amount);
}

// Acts only in Reward, so a repeated claim after the move to Finished neither transitions nor
// reports again. It adds no gold itself; AddGold is the handler for that.
void TreasureQuestStateMachine::RewardClaimed(int amount) {
    if (!IsIn(LiveOpsStates::Reward)) return;
    TransitionToState(LiveOpsStates::Finished);
    if (AnalyticsController* analytics = Controllers().AnalyticsController)
        analytics->TreasureQuestRewardClaimed(amount);
}

void TreasureQuestStateMachine::EventReset() {
    ResetTreasureQuest();
    EventManager::DoFireUpdateTreasureQuestButtonEvent();
}

// Restores the counters only and leaves the state alone. LevelFail must copy the old values before
// calling it.
void TreasureQuestStateMachine::ResetTreasureQuest() {
    UpdateStreak(0);
    UpdateParticipantCount(keys::FullField);
    Prefs::Flush();
}

// Rounds the share up and then applies the minimum: 10000 among 300 is 33.3 and gives 34, while
// 1000 among 100 is 10 and gives 14. Both inputs are raised to at least 1, so an empty field never
// divides by zero and yields the whole pot.
int TreasureQuestStateMachine::CalculateShare(int rewardAmount, int participants) {
    const float share = static_cast<float>(std::max(rewardAmount, 1)) / static_cast<float>(std::max(participants, 1));
    return std::max(MinimumShare, static_cast<int>(std::ceil(share)));
}

// Joining and the levels of a run

void TreasureQuestStateMachine::JoinEvent(const TreasureQuestPopupStruct& popupStruct) {
    if (!IsIn(LiveOpsStates::Available)) return;
    Controllers().AnalyticsController->TreasureQuestJoined();
    TransitionToState(LiveOpsStates::InProgress);

    const int reward = Controllers().ConfigController->TreasureQuestData->RewardAmount;
    // The popup is optional: a join sent without one still starts the run and shows the joining
    // popup below.
    if (popupStruct.TreasureQuestPopup) {
        TreasureQuestPopupArgs answer;
        answer.TreasureQuestState = LiveOpsStates::InProgress;
        answer.Time = RemainingTime();
        answer.Streak = _streak;
        answer.Participants = _participantCount;
        answer.Reward = reward;
        popupStruct.TreasureQuestPopup->UpdatePopup(answer);
    }

    auto joining = std::make_shared<TreasureQuestJoiningPopupArgs>();
    joining->TreasureQuestState = GetCurrentState();
    joining->Participants = _participantCount;
    joining->Time = RemainingTime();
    joining->Reward = _treasureQuestConfigs.RewardAmount;
    joining->IsNewCanvas = true;
    // The callback captures this and reads the members when it runs, so the progress popup shows
    // the counters as they are when the joining popup closes.
    joining->BeforeClose = {this, [this] {
                                auto progress = std::make_shared<TreasureQuestProgressPopupArgs>();
                                progress->PopupState = TreaseQuestJoinedPopupState::Joining;
                                progress->Streak = _streak;
                                progress->Participants = _participantCount;
                                progress->Reward = _treasureQuestConfigs.RewardAmount;
                                progress->Time = RemainingTime();
                                progress->TotalLevels = StepCount();
                                progress->TraceLog = "Join";
                                progress->IsNewCanvas = true;
                                Popups().ShowTreasureQuestProgressPopup(std::move(progress));
                            }};
    Popups().ShowTreasureQuestJoiningPopup(std::move(joining));
}

void TreasureQuestStateMachine::LevelStart() {
    if (!CanShowTreasureQuest()) return;
    Controllers().SupportLogController->Log("TreasureQuestStart ->" + std::to_string(_streak),
                                            "TreasureQuestStateMachine");
    // The streak counts wins from 0, so adding 1 reports the step being played, counted from 1.
    Controllers().AnalyticsController->TreasureQuestLevelStart(_streak + 1, Attempts());
}

void TreasureQuestStateMachine::LevelComplete() {
    if (!CanShowTreasureQuest()) return;
    Controllers().SupportLogController->Log("TreasureQuestComplete ->" + std::to_string(_streak),
                                            "TreasureQuestStateMachine");
    Controllers().AnalyticsController->TreasureQuestLevelComplete(_streak + 1, Attempts());

    const int old = _streak;
    UpdateStreak(old + 1);
    // Uses the streak from before the win, as it is the index of the step just won. With 7 steps
    // and a streak of 6, the field is drawn from the step at index 6, the new streak is 7, and the
    // run goes on to Reward.
    const TreasureQuestLevelData& step = StepAt(old);
    UpdateParticipantCount(Random::Range(step.MinPlayersCount, step.MaxPlayersCount));
    // Flushed here because most wins are followed by no transition that would do it.
    Prefs::Flush();
    // At least, not equal: if the config now has fewer steps than the player has climbed, the next
    // win still ends the run.
    if (old + 1 >= StepCount()) {
        _gameStart = false;
        TransitionToState(LiveOpsStates::Reward);
    }
}

// When the level does not count it returns without calling onClose; otherwise onClose is handed to
// the popup as its close action.
void TreasureQuestStateMachine::LevelFail(Action onClose, const std::string& reasonLog) {
    if (!CanShowTreasureQuest()) return;
    Controllers().AnalyticsController->TreasureQuestLevelFail(_streak, Attempts());
    Controllers().SupportLogController->Log("TreasureQuestFail ->" + std::to_string(_streak),
                                            "TreasureQuestStateMachine");

    // Copied before the reset, which sets the streak to 0 and the field to full, so that the popup
    // shows the run that was lost.
    const int streak = _streak;
    const int participants = _participantCount;
    const int steps = StepCount();
    ResetTreasureQuest();
    TransitionToState(LiveOpsStates::CoolDown);

    auto progress = std::make_shared<TreasureQuestProgressPopupArgs>();
    progress->PopupState = TreaseQuestJoinedPopupState::LevelFail;
    progress->Streak = streak;
    progress->Participants = participants;
    progress->Reward = _treasureQuestConfigs.RewardAmount;
    // Read after the transition, so this is the end of the cooldown and not of the run.
    progress->Time = RemainingTime();
    progress->TotalLevels = steps;
    progress->TraceLog = reasonLog;
    progress->OnPopupOpen = {Unowned, [] { Controllers().AdvertisementController()->HideBanner(); }};
    progress->OnPopupClose = std::move(onClose);
    progress->IsNewCanvas = true;
    Popups().ShowTreasureQuestProgressPopup(std::move(progress));
}

// Once the streak has reached the number of steps, the Reward look replaces the state the caller
// asked for: with 7 steps, a streak of 6 keeps data.State and 7 does not.
void TreasureQuestStateMachine::ShowTreasureQuestLevelEndPopup(const TreasureQuestProgressPopupData& data) {
    Controllers().AdvertisementController()->HideBanner();
    auto progress = std::make_shared<TreasureQuestProgressPopupArgs>();
    progress->PopupState = _streak < StepCount() ? data.State : TreaseQuestJoinedPopupState::Reward;
    progress->Streak = _streak;
    progress->Participants = _participantCount;
    progress->Reward = _treasureQuestConfigs.RewardAmount;
    progress->Time = RemainingTime();
    progress->TotalLevels = StepCount();
    progress->TraceLog = "NextButton";
    progress->OnPopupClose = data.OnClose;
    progress->IsNewCanvas = true;
    Popups().ShowTreasureQuestProgressPopup(std::move(progress));
}

// The pot

void TreasureQuestStateMachine::ShowTreasureQuestRewardPopupFromHub(const bool& useQueueSystem) {
    ShowTreasureQuestRewardPopup(useQueueSystem, {});
}

// The share depends on the field left by the last win, so it must be shown before
// ResetTreasureQuest fills the field again.
void TreasureQuestStateMachine::ShowTreasureQuestRewardPopup(bool useQueueSystem, Action onClose) {
    auto args = std::make_shared<TreasureQuestRewardPopupArgs>();
    args->Reward = CalculateShare(_treasureQuestConfigs.RewardAmount, _participantCount);
    args->TotalReward = _treasureQuestConfigs.RewardAmount;
    args->Participants = _participantCount;
    args->OnPopupClose = std::move(onClose);
    args->IsNewCanvas = true;
    Popups().ShowTreasureQuestRewardPopup(useQueueSystem, std::move(args));
}

void TreasureQuestStateMachine::AddGold(const RewardData& rewardData) {
    Controllers().UserController->AddGold(rewardData.Amount, rewardData.Source);
}

// Also refreshes the config copy, so a query through the hub can change the step count and
// difficulty used afterwards, and it ends the validity of a reference obtained from StepAt.
TreasureQuestStateMachineData TreasureQuestStateMachine::GetTreasureQuestStateMachineData() {
    _treasureQuestConfigs = *Controllers().ConfigController->TreasureQuestData;
    _treasureQuestStateMachineData = {.RemainingTime = RemainingTime(),
                                      .Streak = _streak,
                                      .ParticipantsCount = _participantCount,
                                      .Reward = _treasureQuestConfigs.RewardAmount};
    return _treasureQuestStateMachineData;
}

void TreasureQuestStateMachine::ShowTreasureQuestInfoView() {
    Popups().ShowTreasureQuestInfoView(Controllers().ConfigController->TreasureQuestData->RewardAmount);
}

}  // namespace tandix
