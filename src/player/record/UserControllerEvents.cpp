/*
 * Keeps the player's progress in the seasonal, streak, item collect and saga map events inside the
 * current user record. Each progress is optional: without it, getters return null or a neutral
 * value, and methods that change a single field leave it alone. The shared cycle progress differs,
 * as it is created on first access. Most changes request a forced save, some with a sync flag
 * naming the event, while a few touch only the record and wait for its next save. Seasonal matches
 * are turned into reached rewards here, with thresholds and grants supplied through the Features
 * callbacks.
 */
#include "analytics/AnalyticsController.h"
#include "core/util/BoolText.h"
#include "platform/runtime/Log.h"
#include "player/record/UserControllerInternal.h"

namespace tandix {
namespace {

// Matches by milestone number alone and removes only the first hit: numbers 1, 3, 3 with 3
// requested leave 1, 3. The result tells the caller whether a save is worth requesting.
bool RemoveUnclaimedReward(CyclicEventProgressDTOBase& progress, int number) {
    std::vector<EventMilestone>& rewards = progress.unclaimedRewards;
    const auto reward = std::ranges::find(rewards, number, &EventMilestone::number);
    if (reward == rewards.end()) return false;
    rewards.erase(reward);
    return true;
}

void LogSagaMapProgress(const std::optional<SagaMapEventProgressDTO>& progress) {
    // A missing progress is logged through a default-constructed one; the starter text is then
    // left blank, which sets it apart from a starter that was not seen.
    const SagaMapEventProgressDTO shown = progress.value_or(SagaMapEventProgressDTO{});
    const char* starterSeen = BoolText(shown.eventStarterPopupSeen);
    Log::Info("Setting saga map progress. starter seen {}\neventId: {}, eventConfigId: {}", progress ? starterSeen : "",
              shown.eventID, shown.eventConfigID);
}

}  // namespace

// Returns a pointer into the record, or null without progress. Writes through it change the record
// directly but request no save, and it must not be kept across SetSeasonalEventProgressDTO, which
// can remove the object.
SeasonalEventProgressDTO* UserController::GetSeasonalEventProgress() {
    return PointerTo(_currentUser->SeasonalEventProgress);
}

void UserController::SetSeasonalEventProgressDTO(std::optional<SeasonalEventProgressDTO> progress) {
    _currentUser->SeasonalEventProgress = std::move(progress);
    RequestSave(SaveState::ForceSave, SyncFlagEnum::SeasonalEvent);
}

// Adds matches and steps through every reward they pay for, carrying the rest over. With
// thresholds 10, 15 and then 0, a stored 8 plus 20 makes 28: reward 0 leaves 18, reward 1 leaves
// 3, and the 0 ends the event at index 2. Rewards are only reached here; claiming them is a
// separate step.
void UserController::IncrementSeasonalEventMatches(int matches) {
    SeasonalEventProgressDTO* progress = GetSeasonalEventProgress();
    if (!progress) return;
    progress->currentMatches = SaturatingAdd(progress->currentMatches, matches);

    const auto requiredAt = [this](int index) {
        // Without the callback the threshold is 0, so matches still add up but no reward is
        // reached.
        return Features.SeasonalPointsRequired ? Features.SeasonalPointsRequired(index) : 0;
    };
    int required = requiredAt(progress->currentRewardIndex);
    // The lower bound keeps a threshold of 0 from being met again and again, since subtracting 0
    // would never end the loop.
    while (required >= 1 && progress->currentMatches >= required) {
        // The index moves on first, while the old value is kept for the analytics events, which
        // report the reward just reached.
        const int reached = progress->currentRewardIndex++;
        Controllers().AnalyticsController->EventMissionStep(progress->eventID, reached);
        progress->currentMatches -= required;
        required = requiredAt(progress->currentRewardIndex);
        // A 0 after a reached reward means there is no next one. Completion is reported only on
        // that step, because later calls start with 0 and never enter the loop.
        if (required == 0)
            Controllers().AnalyticsController->EventMissionCompleted(progress->eventID, "holiday_event", reached);
    }
    RequestSave(SaveState::ForceSave, SyncFlagEnum::SeasonalEvent);
}

// Turns a target into a difference: 30 with 12 stored adds 18. The target counts matches within
// the current step, since reached thresholds are subtracted. A lower target passes a negative
// difference, which reduces the matches but does not take back a reached reward.
void UserController::SetSeasonalEventMatches(int matches) {
    if (const auto* progress = GetSeasonalEventProgress())
        IncrementSeasonalEventMatches(SaturatingSubtract(matches, progress->currentMatches));
}

void UserController::OnClaimSeasonalEventReward(int index, bool doubleReward) {
    SeasonalEventProgressDTO* progress = GetSeasonalEventProgress();
    const SeasonalEventReward* reward = Features.SeasonalReward ? Features.SeasonalReward(index) : nullptr;
    // The append stands last so that an index is marked as claimed only when progress and reward
    // both exist. It fails for an index already in the list, which stops a second claim before
    // anything is granted.
    if (!progress || !reward || !AppendIfAbsent(progress->seasonalEventClaimedRewardIndexes, index)) return;
    if (Features.GrantSeasonalReward) Features.GrantSeasonalReward("tier" + progress->eventID, *reward, doubleReward);
    RequestSave(SaveState::ForceSave, SyncFlagEnum::SeasonalEvent);
}

// Stored as soon as they are set, like every change of the seasonal progress: an offer's cooldown and the starter's
// mark must outlive a kill on that screen and reach the backend with the next sync.

void UserController::OnShowRVOfferPopup() {
    SeasonalEventProgressDTO* progress = GetSeasonalEventProgress();
    if (!progress) return;
    progress->lastEndLevelRVOfferShow = ServerNow();
    RequestSave(SaveState::ForceSave, SyncFlagEnum::SeasonalEvent);
}

void UserController::OnShowIAPOfferPopup() {
    SeasonalEventProgressDTO* progress = GetSeasonalEventProgress();
    if (!progress) return;
    progress->lastEndLevelIAPOfferShow = ServerNow();
    RequestSave(SaveState::ForceSave, SyncFlagEnum::SeasonalEvent);
}

void UserController::OnShowSeasonalEventStarterPopup() {
    SeasonalEventProgressDTO* progress = GetSeasonalEventProgress();
    // Once the mark is set, further calls end here and cause no more forced saves.
    if (!progress || progress->infoPopupShown) return;
    progress->infoPopupShown = true;
    RequestSave(SaveState::ForceSave, SyncFlagEnum::SeasonalEvent);
}

bool UserController::GetBoosterPurchasedForSeasonalEvent(const std::string& name) const {
    // The test for an empty name is needed because a record without a purchase may hold an empty
    // name too, and the two would compare equal.
    return !name.empty() && name == _currentUser->BoosterPurchasedForSeasonalEvent;
}

void UserController::SetBoosterPurchasedForSeasonalEvent(const std::string& name) {
    // One name is kept, and a new one replaces it. An empty name is ignored, so this method cannot
    // clear the mark.
    if (name.empty()) return;
    _currentUser->BoosterPurchasedForSeasonalEvent = name;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetUserSawSeasonalEventBoosterIapTimestamp() const {
    return _currentUser->UserSawSeasonalEventIapOfferTimestamp;
}

void UserController::SetUserSawSeasonalEventBoosterIapTimestamp(int timestamp) {
    _currentUser->UserSawSeasonalEventIapOfferTimestamp = timestamp;
    RequestSave(SaveState::ForceSave);
}

// Creates an empty progress when there is none, so the caller gets a valid reference. This is why
// the getters built on it are not const: even reading an index can add the object to the record.
CycleEventProgressDTO& UserController::GetCycleEventProgress() {
    if (!_currentUser->CycleEventProgress) _currentUser->CycleEventProgress.emplace();
    return *_currentUser->CycleEventProgress;
}

// Passing no value drops the progress, and the next access starts again from defaults. No save is
// requested.
void UserController::SetCycleEventProgress(std::optional<CycleEventProgressDTO> progress) {
    _currentUser->CycleEventProgress = std::move(progress);
}

int UserController::GetCurrentCyclicEventEndTimestamp() {
    return GetCycleEventProgress().currentEventEndTimestamp;
}

// Changes the record only; like the count of played events below, it requests no save.
void UserController::SetCurrentCyclicEventEndTimestamp(int timestamp) {
    GetCycleEventProgress().currentEventEndTimestamp = timestamp;
}

int UserController::GetNumberOfCycleEventsPlayed() {
    return GetCycleEventProgress().totalCycleEventsPlayed;
}

void UserController::SetNumberOfCycleEventsPlayedSoFar(int count) {
    GetCycleEventProgress().totalCycleEventsPlayed = count;
}

int UserController::GetStreakEventConfigIndex() {
    return GetCycleEventProgress().streakEventConfigIndex;
}

void UserController::SetStreakEventConfigIndex(int index) {
    GetCycleEventProgress().streakEventConfigIndex = index;
    RequestSave(SaveState::Save);
}

int UserController::GetItemCollectEventConfigIndex() {
    return GetCycleEventProgress().itemCollectEventConfigIndex;
}

void UserController::SetItemCollectEventConfigIndex(int index) {
    GetCycleEventProgress().itemCollectEventConfigIndex = index;
    RequestSave(SaveState::Save);
}

int UserController::GetSagaMapEventConfigIndex() {
    return GetCycleEventProgress().sagaMapEventConfigIndex;
}

// Written into the record without a save of its own: it reaches storage with the record's next save.
void UserController::SetSagaMapEventConfigIndex(int index) {
    GetCycleEventProgress().sagaMapEventConfigIndex = index;
}

// Returns the streak progress or null, and on the way moves a milestone left in
// streakMilestoneUnlocked over to milestoneUnlocked. With 3 in the first and 1 in the second, the
// result is 0 and 3.
StreakEventProgressDTO* UserController::GetUserStreakEventProgress() {
    StreakEventProgressDTO* progress = PointerTo(_currentUser->StreakEventProgress);
    if (progress && progress->streakMilestoneUnlocked > 0) {
        // Zeroing the source makes the move happen once; otherwise each later call would overwrite
        // newer progress with the old milestone.
        progress->milestoneUnlocked = std::exchange(progress->streakMilestoneUnlocked, 0);
        RequestSave(SaveState::ForceSave, SyncFlagEnum::CyclicEvent);
    }
    return progress;
}

void UserController::SetUserStreakEventProgress(std::optional<StreakEventProgressDTO> progress) {
    _currentUser->StreakEventProgress = std::move(progress);
    RequestSave(SaveState::ForceSave, SyncFlagEnum::CyclicEvent);
}

// A missing event counts as seen, so a caller does not offer a starter popup for an event that has
// no progress.
bool UserController::GetUserSawStreakEventStarterPopup() const {
    return !_currentUser->StreakEventProgress || _currentUser->StreakEventProgress->eventStarterPopupSeen;
}

void UserController::SetUserSawStreakEventStarterPopup(bool seen) {
    if (!_currentUser->StreakEventProgress) return;
    _currentUser->StreakEventProgress->eventStarterPopupSeen = seen;
    RequestSave(SaveState::Save);
}

void UserController::AddUnclaimedStreakEventRewards(const EventMilestone& milestone) {
    if (!_currentUser->StreakEventProgress) return;
    // Duplicates are not filtered: a milestone added twice has to be claimed twice.
    _currentUser->StreakEventProgress->unclaimedRewards.push_back(milestone);
    RequestSave(SaveState::ForceSave);
}

void UserController::ClaimStreakEventRewards(const EventMilestone& milestone) {
    // The save is requested only if a reward was removed, so claiming an unknown milestone changes
    // nothing.
    if (_currentUser->StreakEventProgress &&
        RemoveUnclaimedReward(*_currentUser->StreakEventProgress, milestone.number))
        RequestSave(SaveState::ForceSave);
}

void UserController::ClaimAllStreakEventRewards() {
    if (_currentUser->StreakEventProgress) _currentUser->StreakEventProgress->unclaimedRewards.clear();
    // Unlike the single claim, this requests a save even when there was nothing to clear.
    RequestSave(SaveState::ForceSave);
}

// Null means there is no streak event, while an empty list means an event with nothing left to
// claim. The pointer refers to the record's own list.
const std::vector<EventMilestone>* UserController::GetUnclaimedStreakEventRewards() const {
    return _currentUser->StreakEventProgress ? &_currentUser->StreakEventProgress->unclaimedRewards : nullptr;
}

// The pair is stored as milestone first, streak second. No save is requested, so the position
// reaches storage with a later one.
void UserController::SetNimbosLocation(int milestone, int streakTowardsNextMilestone) {
    if (_currentUser->StreakEventProgress)
        _currentUser->StreakEventProgress->nimbosLastSeenLocation = {milestone, streakTowardsNextMilestone};
}

Vector2DTO UserController::GetNimbosLastMilestoneAndStreak() const {
    return _currentUser->StreakEventProgress ? _currentUser->StreakEventProgress->nimbosLastSeenLocation
                                             : Vector2DTO::zero;
}

void UserController::UpdateUserStreakProgress(bool win) {
    StreakEventProgressDTO* progress = PointerTo(_currentUser->StreakEventProgress);
    if (!progress) return;
    // Both conditionals select the field itself and not a copy, so one streak grows and the other
    // drops to 0. Win 3 and lose 0 become 0 and 1 after a loss.
    Increment(win ? progress->winStreak : progress->loseStreak);
    (win ? progress->loseStreak : progress->winStreak) = 0;
    RequestSave(SaveState::ForceSave);
}

// Closes a run at a milestone. A win clears the booster and continue counts for the next
// milestone; a failure keeps them, so they add up over all attempts. Both streaks restart from 0
// either way.
void UserController::ResetUserStreakProgress(bool win) {
    StreakEventProgressDTO* progress = PointerTo(_currentUser->StreakEventProgress);
    if (!progress) return;
    if (win) {
        progress->hintsUsedForCurrentMilestone = 0;
        progress->freezesUsedForCurrentMilestone = 0;
        progress->magnetsUsedForCurrentMilestone = 0;
        progress->timersUsedForCurrentMilestone = 0;
        progress->continuesUsedForCurrentMilestone = 0;
        // Starts at 1 because the coming attempt is already counted; a failure then makes it 2.
        progress->attemptsAtCurrentMilestone = 1;
    } else {
        Increment(progress->attemptsAtCurrentMilestone);
    }
    progress->winStreak = 0;
    progress->loseStreak = 0;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetUserWinStreakProgress() const {
    return _currentUser->StreakEventProgress ? _currentUser->StreakEventProgress->winStreak : 0;
}

void UserController::SetUserWinStreakProgress(int streak) {
    if (!_currentUser->StreakEventProgress) return;
    // Leaves the lose streak as it is, unlike UpdateUserStreakProgress, which resets the opposite
    // streak.
    _currentUser->StreakEventProgress->winStreak = streak;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetUserLoseStreakProgress() const {
    return _currentUser->StreakEventProgress ? _currentUser->StreakEventProgress->loseStreak : 0;
}

int UserController::GetUserStreakMilestoneProgress() const {
    // Reads milestoneUnlocked alone. A milestone still waiting in streakMilestoneUnlocked shows up
    // only after GetUserStreakEventProgress has moved it.
    return _currentUser->StreakEventProgress ? _currentUser->StreakEventProgress->milestoneUnlocked : 0;
}

void UserController::SetUserStreakMilestoneProgress(int milestone) {
    if (!_currentUser->StreakEventProgress) return;
    _currentUser->StreakEventProgress->milestoneUnlocked = milestone;
    RequestSave(SaveState::ForceSave);
}

int UserController::GetAttemptsForCurrentMilestone() const {
    return _currentUser->StreakEventProgress ? _currentUser->StreakEventProgress->attemptsAtCurrentMilestone : 0;
}

void UserController::SetAttemptsForCurrentMilestone(int attempts) {
    if (!_currentUser->StreakEventProgress) return;
    _currentUser->StreakEventProgress->attemptsAtCurrentMilestone = attempts;
    RequestSave(SaveState::ForceSave);
}

// Works like the streak getter: a positive eventMilestoneUnlocked is moved into milestoneUnlocked
// and zeroed, so the forced save happens once and not on each read.
ItemCollectEventProgressDTO* UserController::GetUserItemCollectEventProgress() {
    ItemCollectEventProgressDTO* progress = PointerTo(_currentUser->ItemCollectEventProgress);
    if (progress && progress->eventMilestoneUnlocked > 0) {
        progress->milestoneUnlocked = std::exchange(progress->eventMilestoneUnlocked, 0);
        RequestSave(SaveState::ForceSave, SyncFlagEnum::CyclicEvent);
    }
    return progress;
}

void UserController::SetUserItemCollectEventProgress(std::optional<ItemCollectEventProgressDTO> progress) {
    _currentUser->ItemCollectEventProgress = std::move(progress);
    RequestSave(SaveState::ForceSave, SyncFlagEnum::CyclicEvent);
}

bool UserController::GetUserSawItemCollectEventStarterPopup() const {
    return !_currentUser->ItemCollectEventProgress || _currentUser->ItemCollectEventProgress->eventStarterPopupSeen;
}

void UserController::SetUserSawItemCollectEventStarterPopup(bool seen) {
    if (!_currentUser->ItemCollectEventProgress) return;
    _currentUser->ItemCollectEventProgress->eventStarterPopupSeen = seen;
    RequestSave(SaveState::Save);
}

void UserController::AddUnclaimedItemCollectEventRewards(const EventMilestone& milestone) {
    if (!_currentUser->ItemCollectEventProgress) return;
    _currentUser->ItemCollectEventProgress->unclaimedRewards.push_back(milestone);
    RequestSave(SaveState::ForceSave);
}

// Only the milestone's number is compared, so its other fields need not match the stored reward.
void UserController::ClaimItemCollectEventRewards(const EventMilestone& milestone) {
    if (_currentUser->ItemCollectEventProgress &&
        RemoveUnclaimedReward(*_currentUser->ItemCollectEventProgress, milestone.number))
        RequestSave(SaveState::ForceSave);
}

void UserController::ClaimAllItemCollectEventRewards() {
    if (_currentUser->ItemCollectEventProgress) _currentUser->ItemCollectEventProgress->unclaimedRewards.clear();
    RequestSave(SaveState::ForceSave);
}

const std::vector<EventMilestone>* UserController::GetUnclaimedItemCollectRewards() const {
    return _currentUser->ItemCollectEventProgress ? &_currentUser->ItemCollectEventProgress->unclaimedRewards : nullptr;
}

void UserController::SetNimbosItemCollectEventLocation(int milestone, int progressTowardsNextMilestone) {
    if (_currentUser->ItemCollectEventProgress)
        _currentUser->ItemCollectEventProgress->nimbosLastSeenLocation = {milestone, progressTowardsNextMilestone};
}

Vector2DTO UserController::GetNimbosLastRoadLocation() const {
    return _currentUser->ItemCollectEventProgress ? _currentUser->ItemCollectEventProgress->nimbosLastSeenLocation
                                                  : Vector2DTO::zero;
}

int UserController::GetUserItemCollectMilestoneProgress() const {
    // Returns 0 both for no event and for no milestone; callers that must tell them apart need the
    // progress pointer.
    return _currentUser->ItemCollectEventProgress ? _currentUser->ItemCollectEventProgress->milestoneUnlocked : 0;
}

int UserController::GetUserItemCollectProgress() const {
    return _currentUser->ItemCollectEventProgress ? _currentUser->ItemCollectEventProgress->itemCollectProgress : 0;
}

SagaMapEventProgressDTO* UserController::GetSagaMapProgress() {
    return PointerTo(_currentUser->SagaMapEventProgress);
}

void UserController::SetSagaMapProgress(std::optional<SagaMapEventProgressDTO> progress) {
    // Logged before the move below, which would leave the strings in progress unspecified.
    LogSagaMapProgress(progress);
    _currentUser->SagaMapEventProgress = std::move(progress);
    RequestSave(SaveState::ForceSave, SyncFlagEnum::CyclicEvent);
}

int UserController::GetSagaHelpNextRequestTimestamp() const {
    return _currentUser->SagaHelpNextRequestTimestamp;
}

void UserController::SetSagaHelpNextRequestTimestamp(int timestamp) {
    // Going through SetCounter also books the change in the field's twin and applies its save
    // rule; a direct write would leave the twin behind.
    SetCounter(&User::SagaHelpNextRequestTimestamp, timestamp);
}

int UserController::GetSagaSendHelpNextResetTimestamp() const {
    return _currentUser->SagaSendHelpNextResetTimestamp;
}

void UserController::SetSagaSendHelpNextResetTimestamp(int timestamp) {
    SetCounter(&User::SagaSendHelpNextResetTimestamp, timestamp);
}

int UserController::GetSagaSendHelpCount() const {
    return _currentUser->SagaSendHelpCount;
}

void UserController::SetSagaSendHelpCount(int count) {
    SetCounter(&User::SagaSendHelpCount, count);
}

bool UserController::GetIsWaitingSagaHelp() const {
    return _currentUser->IsWaitingSagaHelp;
}

void UserController::SetIsWaitingSagaHelp(bool value) {
    // A plain flag, so no change is tracked; the save request carries its own sync flag.
    _currentUser->IsWaitingSagaHelp = value;
    RequestSave(SaveState::Save, SyncFlagEnum::WaitingSagaHelp);
}

}  // namespace tandix
