/*
 * Runs the party: it copies the remote settings, keeps the phase, candies and pinata index in
 * Prefs, and answers the screens' questions from them. Initialize has to come first, since it
 * loads the settings, makes the states, restores the stored one and subscribes to level and join
 * events. Won levels raise the candy total, and broken pinatas raise the index while the candies
 * stay, so requirements are running totals. The state objects call back here to change phase. One
 * rope model is also kept here and lent to whichever stage shows it.
 */
#include "events/pinata/PinataPartySystem.h"

#include <algorithm>
#include <charconv>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/events/EventManager.h"
#include "core/session/SessionDataController.h"
#include "core/time/TimeController.h"
#include "events/pinata/PinataData.h"
#include "events/pinata/PinataFinishPopupView.h"
#include "events/pinata/PinataInfoView.h"
#include "events/pinata/PinataJoinPopupView.h"
#include "events/pinata/PinataKeys.h"
#include "events/pinata/PinataModels.h"
#include "events/pinata/PinataPartyProgressView.h"
#include "events/pinata/PinataPartyRewardView.h"
#include "events/pinata/PinataPartyState.h"
#include "events/pinata/PinataPopupArgs.h"
#include "events/pinata/PinataRopeController.h"
#include "events/pinata/PinataRopeTemplate.h"
#include "events/pinata/PinataViewConfigs.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Screen.h"
#include "platform/storage/Prefs.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

namespace {

namespace stored = pinata_keys;

// Relies on Available being the lowest and UnAvailable the highest value of the enum. A state
// added between them also needs an entry in CreateStates, or the lookup in Initialize throws.
bool IsKnownState(int key) {
    return key >= static_cast<int>(LiveOpsStates::Available) && key <= static_cast<int>(LiveOpsStates::UnAvailable);
}

int Attempts() {
    return Prefs::GetInt(stored::CurrentLevelAttempts, 0);
}

}  // namespace

PinataPartySystem::PinataPartySystem() : _ropeFactory(&MakePinataRope) {}
PinataPartySystem::~PinataPartySystem() = default;

// Set-up

void PinataPartySystem::OnStart() {
    PopupController& popups = Popups();
    popups.SetFeatureTemplate("PinataJoinPopupView", MakePopupTemplate<PinataJoinPopupView>());
    popups.SetFeatureTemplate("PinataFinishPopupView", MakePopupTemplate<PinataFinishPopupView>());
    popups.SetFeatureTemplate("PinataPartyProgressView", MakePopupTemplate<PinataPartyProgressView>());
    popups.SetFeatureTemplate("PinataPartyRewardView", MakePopupTemplate<PinataPartyRewardView>());
    popups.SetFeatureView("PinataInfoView", [](Widget& container, int) -> Widget& {
        return *container.Add(View<PinataInfoView>().Fill());
    });
}

// The list is rebuilt from nothing, so a second fetch replaces the pinatas instead of adding to
// them. The stored index counts positions in this list, so its order matters to a party under way.
void PinataPartySystem::ConfigureFromRemote() {
    const PinataData& remote = *Controllers().ConfigController->PinataPartyData;
    _configs.isEnabled = remote.isEnabled;
    _configs.UnlockingLevel = remote.UnlockingLevel;
    _configs.CandiesPerLevel = remote.CandiesPerLevel;
    _configs.EventDuration = remote.EventDuration;
    _configs.EpochTime = remote.StartTimeEpoch;
    _configs.LevelData.clear();
    // The views hold `MaximumPinatas` pinatas, and a party never offers one that it cannot show.
    if (static_cast<int>(remote.PinataBreakData.size()) > _configs.MaximumPinatas)
        Log::Warning("The pinata party keeps its first {} of {} pinatas", _configs.MaximumPinatas,
                     remote.PinataBreakData.size());
    for (const PinataBreakData& pinata : remote.PinataBreakData) {
        if (static_cast<int>(_configs.LevelData.size()) >= _configs.MaximumPinatas) break;
        PinataPartyLevelData level{.RequiredCandies = pinata.RequiredCandies};
        for (const PinataConfigRewardData& reward : pinata.Rewards) {
            // An unknown type costs the pinata that one reward. The pinata itself stays, even with
            // no rewards left, so the ones after it keep their positions.
            if (const auto type = ParseRewardType(reward.RewardTypeName))
                level.Rewards.push_back({reward.Amount, *type});
            else
                Log::Warning("The pinata party skips a reward of unknown type \"{}\"", reward.RewardTypeName);
        }
        _configs.LevelData.push_back(std::move(level));
    }
    // The last requirement is the total because requirements are running totals: 10, 25 and 45
    // give 45, not 80.
    _configs.TotalCandies = _configs.LevelData.empty() ? 0 : _configs.LevelData.back().RequiredCandies;
}

void PinataPartySystem::Initialize() {
    // The settings come before the rest, because the claimable check and IsUnlocked below both
    // read the pinata list.
    ConfigureFromRemote();
    CreateStates();
    // A number that is no state (a damaged store) reads as the state before the first window.
    const int key = Prefs::GetInt(stored::CurrentState, static_cast<int>(LiveOpsStates::UnAvailable));
    _CurrentState = _States.at(IsKnownState(key) ? static_cast<LiveOpsStates>(key) : LiveOpsStates::UnAvailable).get();
    // Filled on the first call; a later Initialize keeps what the views have recorded through
    // SetPreviousCandies.
    if (!std::exchange(_previousCandiesFilled, true))
        _previousCandies = {IsAnyClaimableReward(), GetCollectedCandies(), GetCollectedCandies()};
    // Subscribed even while the party is locked, since the player may pass the unlocking level
    // during the session. The level and join handlers check the state for themselves.
    RegisterEvents();
    if (IsUnlocked()) {
        // Enters the restored state directly, without storing it again. The true tells it that the
        // game is starting, which in the Reward state opens the notice about pinatas left to
        // break.
        _CurrentState->EnterState(true);
        EventManager::DoFireUpdatePinataPartyButtonEvent();
        WarmUpStage();
    }
    _isInitialized = true;
}

// Enters the current state once more so that it sets its end under the new settings. Before
// Initialize there is no state, and the fetch just updates the settings.
void PinataPartySystem::RemoteFetch() {
    ConfigureFromRemote();
    if (!_CurrentState || !IsUnlocked()) return;
    _CurrentState->EnterState(false);
    EventManager::DoFireUpdatePinataPartyButtonEvent();
}

void PinataPartySystem::CreateStates() {
    // The states are made once, so a repeated Initialize leaves pointers to them valid.
    if (std::exchange(_statesMade, true)) return;
    _States[LiveOpsStates::UnAvailable] = std::make_unique<PinataPartyUnavailableState>(*this);
    _States[LiveOpsStates::Available] = std::make_unique<PinataPartyAvailableState>(*this);
    _States[LiveOpsStates::InProgress] = std::make_unique<PinataPartyProgressState>(*this);
    _States[LiveOpsStates::Reward] = std::make_unique<PinataPartyRewardState>(*this);
    _States[LiveOpsStates::CoolDown] = std::make_unique<PinataPartCoolDownState>(*this);
    _States[LiveOpsStates::Finished] = std::make_unique<PinataPartyFinishedState>(*this);
}

void PinataPartySystem::RegisterEvents() {
    // A second subscription could make LevelComplete count one win twice.
    if (std::exchange(_eventsRegistered, true)) return;
    EventManager& hub = EventManager::Hub();
    using Self = PinataPartySystem;
    hub.OnLevelStart + Observer(this, &Self::LevelStart);
    hub.OnLevelComplete + Observer(this, &Self::LevelComplete);
    hub.CanShowPinata + Observer(this, &Self::CanShowEvent);
    hub.OnPinataJoin + Observer(this, &Self::JoinEvent);
    hub.OnGetPinataState + Observer(this, &Self::GetCurrentState);
    hub.OnShowPinataInfoViewEvent + Observer(this, &Self::ShowPinataPartyInfoView);
}

void PinataPartySystem::TransitionToState(LiveOpsStates key) {
    // Stored before the state is entered, because EnterState may move on at once. When Available
    // arrives between windows it calls this again with Finished; storing afterwards would put
    // Available back over it.
    Prefs::SetInt(stored::CurrentState, static_cast<int>(key));
    Prefs::Flush();
    StateManager::TransitionToState(key);
}

BasePinataPartyState* PinataPartySystem::Current() const {
    return static_cast<BasePinataPartyState*>(_CurrentState);
}

// Before Initialize there is no state object, and the party reads as UnAvailable.
LiveOpsStates PinataPartySystem::GetCurrentState() const {
    return _CurrentState ? _CurrentState->StateKey() : LiveOpsStates::UnAvailable;
}

int PinataPartySystem::GetEndTimeStamp() const {
    return _CurrentState ? _CurrentState->EndTimeStamp : 0;
}

// Availability

bool PinataPartySystem::IsUnlocked() const {
    const ControllerManager* registry = ControllerManager::Instance();
    // The comparison is strict: with an unlocking level of 10 the party opens at user level 11. An
    // empty pinata list counts as locked too.
    return registry && registry->UserController && _configs.isEnabled && !_configs.LevelData.empty() &&
           _configs.UnlockingLevel < registry->UserController->GetUserLevel();
}

bool PinataPartySystem::CanShowEvent() const {
    const LiveOpsStates state = GetCurrentState();
    return IsUnlocked() &&
           (state == LiveOpsStates::Available || state == LiveOpsStates::InProgress || state == LiveOpsStates::Reward);
}

bool PinataPartySystem::IsWithinDuration() const {
    const ControllerManager* registry = ControllerManager::Instance();
    if (!registry || !registry->TimeController) return false;
    const int64_t start = CalculateWindowStart();
    const int64_t now = registry->TimeController->GetServerUTCTimestamp();
    // Both ends belong to the window: a start of 1000 and a duration of 600 include 1600 but not
    // 1601.
    return start <= now && now <= start + _configs.EventDuration;
}

bool PinataPartySystem::IsPinataEventAvailable() const {
    // FirstTimeOpen is set by JoinViewShown, so this turns false once the invitation has been
    // shown.
    return IsUnlocked() && IsWithinDuration() && Prefs::GetInt(stored::FirstTimeOpen, 0) == 0;
}

// The result can lie in the future. The Available state tests for that, and the Unavailable and
// Finished states use it as the time to wait for.
int64_t PinataPartySystem::CalculateWindowStart() const {
    const DateTime start = Controllers().TimeController->CalculateStartTime(_configs.EpochTime, _configs.EventDuration);
    return WallClock::FromLocal(start);
}

void PinataPartySystem::SetEventStartTime(int64_t time) {
    WriteTime(stored::StartTime, time);
}

void PinataPartySystem::SetEventEndTime(int64_t time) {
    WriteTime(stored::EndTime, time);
}

int64_t PinataPartySystem::GetEventStartTime() const {
    return ReadTime(stored::StartTime);
}

int64_t PinataPartySystem::GetEventEndTime() const {
    return ReadTime(stored::EndTime);
}

int64_t PinataPartySystem::ReadTime(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    int64_t time = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), time);
    // The whole text has to be a number. A missing value, stray characters after the digits or a
    // number too large for 64 bits all give LongAgo instead of a half-read time.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? time : stored::LongAgo;
}

void PinataPartySystem::WriteTime(std::string_view key, int64_t time) {
    Prefs::SetString(key, std::to_string(time));
    Prefs::Flush();
}

// Lifecycle

void PinataPartySystem::ResetEventVariables() {
    ResetEvent();
    EventManager::DoFireUpdatePinataPartyButtonEvent();
}

void PinataPartySystem::EventFinished() {
    EventManager::DoFireUpdatePinataPartyButtonEvent();
}

// Clears what belongs to one party. The tutorial and join flags are left alone, as they have their
// own rules.
void PinataPartySystem::ResetEvent() {
    Prefs::SetInt(stored::Candies, 0);
    Prefs::SetInt(stored::ProgressViewReset, 0);
    Prefs::SetInt(stored::RewardsIndex, 0);
    Prefs::Flush();
}

// The break's prizes are in the player record by now: the record and the count go to disk in one write, so that a
// kill leaves both or neither.
void PinataPartySystem::CalculateNextState(int updateCount) {
    // The count is the one GetGameRewards returned with the prizes, so a claim of three pinatas
    // from index 1 stores 4. It is set before the test below, because HasClaimedAllRewards reads
    // it back.
    Prefs::SetInt(stored::RewardsIndex, GetCurrentRewardIndex() + updateCount);
    const ControllerManager* registry = ControllerManager::Instance();
    if (registry && registry->UserController) {
        registry->UserController->SaveNow();
    } else {
        Prefs::Flush();
    }
    const LiveOpsStates state = GetCurrentState();
    // Reward leaves after a single claim, since that claim pays the pinatas in reach together.
    // InProgress stays until the last pinata is counted.
    if (state == LiveOpsStates::Reward || (state == LiveOpsStates::InProgress && HasClaimedAllRewards()))
        TransitionToState(LiveOpsStates::CoolDown);
}

void PinataPartySystem::ShowJoinPopUp() {
    auto args = std::make_shared<PinataJoinPopupArgs>();
    args->State = GetCurrentState();
    args->Time = GetEndTimeStamp();
    // Gives the popup the way back to JoinViewShown, which it calls as it opens.
    args->PinataPartyProgress = this;
    args->IsNewCanvas = true;
    Popups().ShowPinataPartyJoinPopup(std::move(args));
}

bool PinataPartySystem::IsJoinPopUpShown() const {
    return Prefs::GetInt(stored::JoinPopupShown, 0) != 0;
}

void PinataPartySystem::ResetJoinPopValues() {
    // Not flushed here: the Available state writes the new window times right afterwards, and
    // those writes flush.
    Prefs::SetInt(stored::JoinPopupShown, 0);
}

void PinataPartySystem::JoinViewShown() {
    // The flags are stored in whatever state the popup opens, while the analytics event is kept
    // for the Available state.
    Prefs::SetInt(stored::JoinPopupShown, 1);
    Prefs::SetInt(stored::FirstTimeOpen, 1);
    Prefs::Flush();
    if (GetCurrentState() != LiveOpsStates::Available) return;
    if (AnalyticsController* analytics = Controllers().AnalyticsController) analytics->PinataPartyJoinPopupShown();
}

void PinataPartySystem::JoinEvent() {
    // A repeated join event finds the state already InProgress and stops here.
    if (GetCurrentState() != LiveOpsStates::Available) return;
    // The change of state comes before the popup because GetPinataPartyViewData copies the state
    // as it is at that moment.
    TransitionToState(LiveOpsStates::InProgress);
    Popups().ShowPinataPartyProgressPopup(GetPinataPartyViewData());
    EventManager::DoFireUpdatePinataPartyButtonEvent();
    if (AnalyticsController* analytics = Controllers().AnalyticsController) analytics->PinataPartyJoined();
}

void PinataPartySystem::RewardReadyToBeClaim(bool isGameStart) {
    // When the window ends during play, Reward is entered without the notice, and the menu button
    // shows "Break" instead. The same goes for a remote fetch.
    if (isGameStart) Popups().ShowPinataPartyFinishPopup(GetPinataPartyViewData());
}

void PinataPartySystem::ShowPinataPartyInfoView() {
    Popups().ShowPinataPartyInfoView();
}

const PinataPartyLiveOpsData& PinataPartySystem::GetPinataPartyData() {
    // One member is refreshed and returned by reference, so a later call also changes the data
    // behind references and pointers handed out before.
    _liveOpsData.UpdateData(GetCurrentState(), GetEndTimeStamp(), GetCollectedCandies());
    return _liveOpsData;
}

std::shared_ptr<PinataPartyViewData> PinataPartySystem::GetPinataPartyViewData() {
    auto data = std::make_shared<PinataPartyViewData>();
    data->EventState = GetCurrentState();
    data->PinataParty = this;
    // Points into this system, unlike the state above, which is a copy. The view data must
    // therefore not be used after the system is gone.
    data->EventLiveOpsData = &GetPinataPartyData();
    data->IsNewCanvas = true;
    return data;
}

std::string PinataPartySystem::GetCurrentPinataIcon() const {
    const auto& infos = PinataPartyViewConfigs::Shipped().ViewsInfos;
    const int index = GetCurrentRewardIndex();
    // Once the last pinata is broken the index equals the pinata count, which can lie past the end
    // of the icons; the result is then empty.
    return index < static_cast<int>(infos.size()) ? infos[index].ViewIcon : std::string();
}

bool PinataPartySystem::CanShowTutorial() const {
    return Prefs::GetInt(stored::TutorialShown, 0) == 0;
}

void PinataPartySystem::SetTutorialShown() {
    Prefs::SetInt(stored::TutorialShown, 1);
}

// Candies

bool PinataPartySystem::CanPlayLevel() const {
    const ControllerManager* registry = ControllerManager::Instance();
    if (!_isInitialized || !registry || !registry->SessionDataController) return false;
    const SessionDataController& session = *registry->SessionDataController;
    // The raw index is compared, so candies stop once the last pinata is broken. A default
    // DateTime means that no daily challenge is selected; challenge and event levels give nothing.
    return _configs.isEnabled && GetCurrentState() == LiveOpsStates::InProgress &&
           RawRewardIndex() < GetPinataCount() && !session.IsEventLevel && session.SelectedDailyChallenge == DateTime{};
}

void PinataPartySystem::LevelStart() {
    if (!CanPlayLevel()) return;
    if (AnalyticsController* analytics = Controllers().AnalyticsController)
        analytics->PinataPartyLevelStart(GetCollectedCandies(), GetCurrentRewardIndex(), Attempts());
}

void PinataPartySystem::LevelComplete() {
    if (!CanPlayLevel()) return;
    // Candies add up through the whole party and are not spent on a break. With requirements of
    // 10, 25 and 45, a total of 30 reaches the first two pinatas.
    const int candies = GetCollectedCandies() + _configs.CandiesPerLevel;
    Prefs::SetInt(stored::Candies, candies);
    // Winning a level also marks the tutorial as shown, so CanShowTutorial is false from here on.
    Prefs::SetInt(stored::TutorialShown, 1);
    Prefs::Flush();
    if (AnalyticsController* analytics = Controllers().AnalyticsController)
        analytics->PinataPartyCandyCollection(candies, GetCurrentRewardIndex(), Attempts());
}

// Moves the index without touching the state. CalculateNextState is the one that can also lead to
// CoolDown.
void PinataPartySystem::UpdateNextReward(int count) {
    SetClaimedGameRewardsIndex(GetCurrentRewardIndex() + count);
}

void PinataPartySystem::SetClaimedGameRewardsIndex(int index) {
    Prefs::SetInt(stored::RewardsIndex, index);
    Prefs::Flush();
}

int PinataPartySystem::AddCandies(int candies) {
    const int total = GetCollectedCandies() + candies;
    Prefs::SetInt(stored::Candies, total);
    Prefs::Flush();
    return total;
}

int PinataPartySystem::GetCollectedCandies() const {
    return Prefs::GetInt(stored::Candies, 0);
}

int PinataPartySystem::RawRewardIndex() const {
    return Prefs::GetInt(stored::RewardsIndex, 0);
}

int PinataPartySystem::GetCurrentRewardIndex() const {
    // Runs from 0 to the pinata count inclusive, where the count means that none is left. Test it
    // against the count before using it to index LevelData. The clamp also covers a stored index
    // that a shorter remote list has left behind.
    return std::clamp(RawRewardIndex(), 0, GetPinataCount());
}

int PinataPartySystem::GetRequiredCandiesOfCurrentReward() const {
    if (_configs.LevelData.empty()) return 0;
    const int index = GetCurrentRewardIndex();
    // With none left this falls back to the first pinata's requirement, so callers that need to
    // tell the two cases apart ask HasClaimedAllRewards first.
    return _configs.LevelData[index < GetPinataCount() ? index : 0].RequiredCandies;
}

bool PinataPartySystem::HasClaimedAllRewards() const {
    return GetCurrentRewardIndex() >= GetPinataCount();
}

int PinataPartySystem::GetMaximumCandyCount() const {
    int largest = 0;
    for (const PinataPartyLevelData& level : _configs.LevelData) largest = std::max(largest, level.RequiredCandies);
    return largest;
}

bool PinataPartySystem::IsAnyClaimableReward() const {
    // Just the lower side is limited here. An index past the last pinata fails the next test and
    // gives false, where clamping to the last one would offer it again.
    const int index = std::max(RawRewardIndex(), 0);
    return index < GetPinataCount() && GetCollectedCandies() >= _configs.LevelData[index].RequiredCandies;
}

bool PinataPartySystem::IsFinalPinataRewardIndex() const {
    // With five pinatas this holds at index 4, and also at 5 once they are all broken.
    return RawRewardIndex() >= GetPinataCount() - 1;
}

std::vector<GameReward> PinataPartySystem::GetAllClaimableRewards(int& updateCount) const {
    std::vector<GameReward> rewards;
    updateCount = 0;
    const int candies = GetCollectedCandies();
    const int last = std::min(_configs.MaximumPinatas, GetPinataCount());
    for (int i = std::max(RawRewardIndex(), 0); i < last; ++i) {
        // With 30 candies, index 1 and requirements of 10, 25 and 45, the pinata at 25 is paid and
        // updateCount becomes 1. That count is later added to the index, which points at the next
        // unpaid pinata as long as the requirements rise.
        if (_configs.LevelData[i].RequiredCandies > candies) continue;
        const std::vector<GameReward> clone = _configs.LevelData[i].CloneRewards();
        rewards.insert(rewards.end(), clone.begin(), clone.end());
        ++updateCount;
    }
    return rewards;
}

std::vector<GameReward> PinataPartySystem::GetGameRewards(int& updateCount) const {
    // After the window the pinatas in reach are paid as one break, and rewards of the same type
    // are merged.
    if (GetCurrentState() == LiveOpsStates::Reward) return MergeByType(GetAllClaimableRewards(updateCount));
    // During the window one pinata is paid at a time. Neither the candies nor their requirement
    // are looked at here, so the caller has to know that the pinata is in reach.
    updateCount = 1;
    const int index = GetCurrentRewardIndex();
    if (index >= GetPinataCount()) return {};
    return MergeByType(_configs.LevelData[index].CloneRewards());
}

PinataPartyProgressData PinataPartySystem::GetPinataPartyProgressData() const {
    const int largest = GetMaximumCandyCount();
    const int candies = GetCollectedCandies();
    // Measures the whole track, not the way to the next pinata: 30 candies with a largest
    // requirement of 45 give about 0.67. Without pinatas the division is skipped and the progress
    // is 0.
    const float progress = largest > 0 ? static_cast<float>(candies) * (1.0f / static_cast<float>(largest)) : 0.0f;
    return {.Progress = std::clamp(progress, 0.0f, 1.0f),
            .RewardIndex = GetCurrentRewardIndex(),
            .CollectedCandies = candies};
}

std::vector<PinataPartyProgressBarData> PinataPartySystem::CalculateProgressStates(
    const PinataPartyProgressData& data) const {
    // Requirements of 10, 25 and 45 with 30 candies give three segments: 10 of 10, 15 of 15 and 5
    // of 20, the last with a share of 0.25.
    std::vector<PinataPartyProgressBarData> segments;
    int previous = 0;
    for (int i = 0; i < GetPinataCount(); ++i) {
        const int current = _configs.LevelData[i].RequiredCandies;
        // Equal neighbours would divide by zero. They give an empty segment, and that ends the
        // list below, so the requirements have to rise strictly for the later segments to appear.
        const float t = previous == current ? 0.0f
                                            : std::clamp(static_cast<float>(data.CollectedCandies - previous) /
                                                             static_cast<float>(current - previous),
                                                         0.0f, 1.0f);
        const float filled = static_cast<float>(current - previous) * t;
        if (filled <= 0) break;
        segments.push_back({static_cast<int>(filled), current - previous, i, t});
        previous = current;
    }
    return segments;
}

PinataProgressViewState PinataPartySystem::EvaluatePinataUIState() const {
    const LiveOpsStates state = GetCurrentState();
    // Tested before the candies, because the requirement falls back to the first pinata when none
    // is left and would make a finished party look claimable.
    if (state == LiveOpsStates::Available || state == LiveOpsStates::Finished || HasClaimedAllRewards())
        return PinataProgressViewState::FinishedWithAllRewardsClaimed;
    return GetCollectedCandies() < GetRequiredCandiesOfCurrentReward() ? PinataProgressViewState::RewardNotClaimable
                                                                       : PinataProgressViewState::RewardClaimable;
}

bool PinataPartySystem::IsProgressViewReset() const {
    return Prefs::GetInt(stored::ProgressViewReset, 0) == 1;
}

void PinataPartySystem::ProgressViewHasReset() {
    Prefs::SetInt(stored::ProgressViewReset, 1);
}

void PinataPartySystem::SetPreviousCandies(CandiesEnum which) {
    // The progress view and the menu button keep separate records, so updating one does not hide a
    // gain that the other has yet to show.
    if (which == CandiesEnum::ProgressView) {
        _previousCandies.PreviousCandiesProgressView = GetCollectedCandies();
    } else {
        _previousCandies.PreviousCandiesButtonRewardClaimable = IsAnyClaimableReward();
        _previousCandies.PreviousCandiesButton = GetCollectedCandies();
    }
}

// The rope

Node* PinataPartySystem::GetPinataRope(Node& parent) {
    // Built on the first request and then reused. Since there is a single rope, a new parent takes
    // it away from the one before.
    if (!_rope && _ropeFactory) _rope = &_ropeFactory(parent);
    if (_rope) _rope->SetParent(parent);
    return _rope;
}

// The stage as the page frames it, seen whole through a camera of its own with the page's picture: the screen's size
// and samples, its backdrop and lights, with what a hit and a break first bring. The picture is let go two frames
// later; the rope is kept as always.
void PinataPartySystem::WarmUpStage() {
    constexpr float Distance = 14;
    constexpr float HangingMiddle = -1.8f;  // the rope's top rests at the stage's origin
    // The factory is tested first, so a call without one does not use up the single warm-up.
    if (!_ropeFactory || std::exchange(_isStageWarm, true)) return;
    Handle<Node> set = Scenes::PersistentRoot().AddChild("PinataStageWarmUp");
    Handle<Node> stage = set->AddChild("Stage");
    Camera& camera = set->Spawn<Camera>("Camera");
    // Keeps the rest of the scene out of this camera's picture.
    camera.ShowOnly(stage);
    camera.DrawToTexture(Screen::Width(), Screen::Height());
    camera.backdrop = pinata_models::PartyBackdrop();
    camera.fieldOfView = 30;
    camera.GetNode().SetLocalPosition({0, HangingMiddle, -Distance});
    // The clip range runs from 0.7 to 56 units, with the stage's origin 14 in front of the camera.
    camera.nearClip = Distance / 20;
    camera.farClip = Distance * 4;
    if (Node* rope = GetPinataRope(*stage)) {
        rope->SetActive(true);
        // Puts the rope at the pinata now due, not at the first one.
        if (auto* controller = rope->Find<PinataRopeController>()) controller->SetPinataState(GetCurrentRewardIndex());
    }
    pinata_models::BuildPartyDecor(*stage);
    MakePinataEffectSamples(*stage).SetLocalPosition({0, HangingMiddle, 0});
    // The handles are captured by value and tested when the callback runs, as either node may be
    // gone two frames later.
    AfterFrames(2, [this, set, stage] {
        // Unless the page has taken the rope meanwhile.
        if (_rope && stage && _rope->Parent() == stage.Get()) PreservePinataRope();
        // The rope has to be out of the set by now, since destroying the set takes its children
        // with it.
        if (set) set->Destroy();
    });
}

// Parks the rope, switched off, under the system's own node, so it outlives the stage that
// borrowed it. GetPinataRope does not switch it on again; the borrower does that, as WarmUpStage
// shows.
void PinataPartySystem::PreservePinataRope() {
    if (!_rope) return;
    _rope->SetParent(GetNode());
    _rope->SetActive(false);
}

}  // namespace tandix
