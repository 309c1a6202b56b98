/*
 * Runs the win streak event: it selects the configuration, moves the stored progress as levels are
 * played and pays out milestones. The lasting state sits in the user controller; only _tempStreak
 * is held here. LevelStarted records a loss in advance and parks the current streak in
 * _tempStreak. ProgressMade then restores the streak and may unlock one milestone, while
 * LevelFailed, LevelQuit and AppQuitFromEvent drop it. Unlocked milestones wait as unclaimed
 * rewards until one of the claim methods pays them.
 */
#include "liveops/streak/StreakEventController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardController.h"
#include "liveops/cyclic/EventConfigChoice.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* RewardName = "Streak";
constexpr const char* MissionType = "space_flight";
constexpr const char* MissionName = "milestone";

UserController& Users() {
    return *Controllers().UserController;
}

}  // namespace

const std::vector<StreakEventModelConfig>& StreakEventController::ConfigsInForce() const {
    // The qualifier is needed: inside this method the plain name finds the member, which hides the
    // free function.
    return tandix::ConfigsInForce(*Controllers().ConfigController->StreakEventsV2Config);
}

// With no configurations in force the stored index stays as it is, since there is no list size to
// reduce it by.
void StreakEventController::SetEventConfigIndex(int index) {
    const auto& configs = ConfigsInForce();
    if (!configs.empty()) Users().SetStreakEventConfigIndex(ReduceConfigIndex(index, static_cast<int>(configs.size())));
}

// May be null, so the getters below each supply a fallback: an empty id, no milestones or a limit
// of 0.
const StreakEventModelConfig* StreakEventController::GetCurrentStreakEventConfig() const {
    return ConfigAt(ConfigsInForce(), Users().GetStreakEventConfigIndex());
}

std::string StreakEventController::GetCurrentEventConfigId() const {
    const StreakEventModelConfig* config = GetCurrentStreakEventConfig();
    return config ? config->eventConfigID : std::string();
}

const std::vector<StreakEventMilestone>& StreakEventController::GetMilestones() const {
    // Static, so that the returned reference stays valid after the call when there is no
    // configuration.
    static const std::vector<StreakEventMilestone> none;
    const StreakEventModelConfig* config = GetCurrentStreakEventConfig();
    return config ? config->milestones : none;
}

// The fallback of 0 makes the test loseStreak >= LevelsToLose() pass even with no losses recorded.
int StreakEventController::LevelsToLose() const {
    const StreakEventModelConfig* config = GetCurrentStreakEventConfig();
    return config ? config->levelsToLoseBeforeLosingStreak : 0;
}

StreakEventProgressDTO* StreakEventController::GetEventSpecificProgress() {
    return Users().GetUserStreakEventProgress();
}

// The cast is unchecked, so `progress` must really be a StreakEventProgressDTO. An update of a
// running event goes through CopyFromBaseEvent with the stored record before it is saved; a new
// event, or one with nothing stored, is saved as given.
void StreakEventController::SetProgress(const CyclicEventProgressDTOBase& progress, bool isNew) {
    StreakEventProgressDTO record = static_cast<const StreakEventProgressDTO&>(progress);
    if (const StreakEventProgressDTO* stored = GetEventSpecificProgress(); !isNew && stored)
        record.CopyFromBaseEvent(*stored);
    Users().SetUserStreakEventProgress(std::move(record));
}

// Sets a fixed event id and no configuration id, while SetupNextEvent does the reverse. Both count
// the first try as attempt 1 and pass isNew, so nothing is taken over from the previous run.
void StreakEventController::SetupNewEvent(int endTimestamp) {
    StreakEventProgressDTO progress;
    progress.eventID = "streak_event_0";
    progress.endTimestamp = endTimestamp;
    progress.attemptsAtCurrentMilestone = 1;
    SetProgress(progress, true);
}

void StreakEventController::SetupNextEvent(const std::string& eventConfigId, int endTimestamp) {
    StreakEventProgressDTO progress;
    progress.eventConfigID = eventConfigId;
    progress.endTimestamp = endTimestamp;
    progress.attemptsAtCurrentMilestone = 1;
    SetProgress(progress, true);
}

int StreakEventController::GetNextLevelRequirement() {
    const auto& milestones = GetMilestones();
    const int reached = GetMilestoneLevel();
    // The number of milestones reached doubles as the index of the next one: with 2 reached, index
    // 2 is the third. Once all are reached the index equals the size, and the answer is 0.
    if (reached < 0 || reached >= static_cast<int>(milestones.size())) return 0;
    return milestones[reached].streakRequiredToReach;
}

int StreakEventController::GetProgressTowardsNextMilestone() {
    return Users().GetUserWinStreakProgress();
}

// During a level the parked streak is shown, so the player does not see the loss recorded in
// advance. With 4 parked this returns 4, whatever the stored progress says.
int StreakEventController::GetStreakNumber() const {
    return _tempStreak > 0 ? _tempStreak : Controllers().UserController->GetUserWinStreakProgress();
}

int StreakEventController::GetStreakRequirementForNextLevel() {
    const EventMilestone* next = GetMilestoneForProgressLevel(GetMilestoneLevel() + 1);
    // The downcast holds because the lookup searches the list from GetMilestones, whose elements
    // are StreakEventMilestone.
    return next ? static_cast<const StreakEventMilestone*>(next)->streakRequiredToReach : 0;
}

const EventMilestone* StreakEventController::GetMilestoneForProgressLevel(int level) const {
    return FindMilestone(GetMilestones(), level);
}

// No progress means not completed. With progress but no milestones the comparison is 0 >= 0, which
// counts as completed.
bool StreakEventController::HasCompletedAllMilestones() {
    const StreakEventProgressDTO* progress = GetEventSpecificProgress();
    return progress && progress->milestoneUnlocked >= static_cast<int>(GetMilestones().size());
}

int StreakEventController::CurrentRequirement(const StreakEventProgressDTO& progress) const {
    const auto& milestones = GetMilestones();
    // Leaves early because clamping to an upper bound of -1 would be undefined.
    if (milestones.empty()) return 0;
    const int last = static_cast<int>(milestones.size()) - 1;
    // With 5 milestones all unlocked, the index 5 is clamped to 4, so a finished run reports the
    // last requirement.
    return milestones[std::clamp(progress.milestoneUnlocked, 0, last)].streakRequiredToReach;
}

// The start is reported only from a streak of 0, so a level that continues a streak sends nothing.
// It has to happen before the streak is lowered, because that changes the record being read.
void StreakEventController::LevelStarted() {
    if (const StreakEventProgressDTO* progress = GetEventSpecificProgress(); progress && progress->winStreak == 0) {
        Controllers().AnalyticsController->StreakLevelStart(MissionType, MissionName, progress->milestoneUnlocked,
                                                            progress->attemptsAtCurrentMilestone);
    }
    DecreaseStreakProgressTemporarily();
}

void StreakEventController::DecreaseStreakProgressTemporarily() {
    if (!IsEventActive()) return;
    const StreakEventProgressDTO* progress = GetEventSpecificProgress();
    if (!progress) return;
    // Read before the calls below, which change the stored streak.
    _tempStreak = progress->winStreak;
    // Tests the losses from before this level: with a limit of 2, a stored count of 1 does not
    // reset and a count of 2 does. The loss for this level is recorded afterwards.
    if (progress->loseStreak >= LevelsToLose()) Users().ResetUserStreakProgress(false);
    Users().UpdateUserStreakProgress(false);
}

void StreakEventController::ProgressMade(int timeLeft, int /*itemsCollected*/) {
    if (!IsEventActive() || IsWaitingForClaim()) return;
    Users().UpdateUserStreakProgress(true);
    StreakEventProgressDTO* stored = GetEventSpecificProgress();
    if (!stored) return;
    const int reached = stored->milestoneUnlocked;
    // A copy, so the analytics call below still has this attempt's values while the stored record
    // is changed.
    StreakEventProgressDTO progress = *stored;
    // The exchange empties the parked streak, so a second call cannot add it again. With 2 parked
    // and a stored streak of 1 after the win, 3 is saved.
    progress.winStreak += std::exchange(_tempStreak, 0);
    Users().SetUserStreakEventProgress(progress);

    for (const StreakEventMilestone& milestone : GetMilestones()) {
        // Only the milestone right after the reached one can unlock. With 1 reached and a streak
        // of 3, number 2 unlocks if it needs 3 or less; higher numbers wait even if their
        // requirement is met too.
        if (milestone.number != reached + 1 || milestone.streakRequiredToReach > progress.winStreak) continue;
        Users().AddUnclaimedStreakEventRewards(milestone);
        SetNewRewardAvailable();
        Controllers().AnalyticsController->StreakLevelComplete(MissionType, MissionName, reached,
                                                               progress.attemptsAtCurrentMilestone, milestone, timeLeft,
                                                               milestone.streakRequiredToReach);
        Users().SetUserStreakMilestoneProgress(reached + 1);
        // Follows the unlock, so the streak for the next milestone is counted anew.
        Users().ResetUserStreakProgress(true);
        break;
    }
}

// The loss was already recorded at the level's start, so only the parked streak is dropped here. A
// failure is reported once the loss count has reached the limit, not for each lost level.
void StreakEventController::LevelFailed() {
    if (!IsEventActive()) return;
    const StreakEventProgressDTO* progress = GetEventSpecificProgress();
    if (!progress) return;
    _tempStreak = 0;
    if (progress->loseStreak >= LevelsToLose()) {
        Controllers().AnalyticsController->StreakLevelFail(MissionType, MissionName, progress->milestoneUnlocked,
                                                           progress->attemptsAtCurrentMilestone, 0,
                                                           CurrentRequirement(*progress));
    }
}

// Reports a quit whatever the loss count, unlike AppQuitFromEvent, which reports only at the
// limit. The parked streak is dropped even when there is no progress or configuration.
void StreakEventController::LevelQuit(int timeLeft) {
    const StreakEventProgressDTO* progress = GetEventSpecificProgress();
    if (progress && GetCurrentStreakEventConfig()) {
        Controllers().AnalyticsController->StreakLevelAbandoned(MissionType, MissionName, progress->milestoneUnlocked,
                                                                progress->attemptsAtCurrentMilestone, timeLeft,
                                                                CurrentRequirement(*progress));
    }
    _tempStreak = 0;
}

void StreakEventController::AppQuitFromEvent(int timeLeft) {
    _tempStreak = 0;
    const StreakEventProgressDTO* progress = GetEventSpecificProgress();
    if (progress && progress->loseStreak >= LevelsToLose()) {
        Controllers().AnalyticsController->StreakLevelAbandoned(MissionType, MissionName, progress->milestoneUnlocked,
                                                                progress->attemptsAtCurrentMilestone, timeLeft,
                                                                CurrentRequirement(*progress));
    }
}

void StreakEventController::ClaimMilestoneRewards(const EventMilestone& milestone) {
    // The claim goes by number against the stored unclaimed milestones, so one that is not owed
    // pays nothing, and the amounts come from the stored entry rather than the argument.
    const EventMilestone* owed = FindUnclaimedMilestone(milestone.number);
    if (!owed) return;
    // A copy, because `owed` points at a stored entry that the last call below settles.
    const EventMilestone paid = *owed;
    Controllers().RewardController->ClaimCyclicEventRewards(paid.GetItemRewards(), RewardName);
    Controllers().AnalyticsController->StreakItemCollected(paid);
    Users().ClaimStreakEventRewards(paid);
}

// Pays `rewards` as given; `milestones` goes to analytics only. The last call settles all
// unclaimed rewards without taking a list, so the caller must pass totals that cover every one of
// them.
void StreakEventController::ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones,
                                                     const ItemRewards& rewards) {
    Controllers().RewardController->ClaimCyclicEventRewards(rewards, RewardName);
    Controllers().AnalyticsController->StreakItemsCollected(milestones);
    Users().ClaimAllStreakEventRewards();
}

Vector2DTO StreakEventController::GetNimbosLastKnownLocation() const {
    return Controllers().UserController->GetNimbosLastMilestoneAndStreak();
}

// The location is a milestone and the streak towards the next one, not a screen position.
void StreakEventController::SetNimbosLocation(int milestone, int streakTowardsNextMilestone) {
    Users().SetNimbosLocation(milestone, streakTowardsNextMilestone);
}

void StreakEventController::ShowEventProgressPopup(bool fromStarterPopup) {
    Popups().ShowStreakEventProgressPopup(fromStarterPopup);
}

void StreakEventController::ShowEventStarterPopup() {
    Popups().ShowStreakEventStartPopup();
}

void StreakEventController::ShowEventEndPopup() {
    Popups().ShowStreakEventEndPopup();
}

}  // namespace tandix
