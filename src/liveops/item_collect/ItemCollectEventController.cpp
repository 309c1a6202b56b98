/*
 * Keeps the player's progress along a road of milestones, each asking for a number of items of one
 * kind. `ProgressMade` adds what a won level collected and, when the next requirement is met,
 * files that milestone as unclaimed and carries the remainder over; the claim methods pay it out
 * later and strike it off. The state lives in the user record: methods that change progress mostly
 * copy it, edit the copy and store it with `SetProgress`. The road is looked up from the
 * configuration on each call, by the index kept in that record.
 */
#include "liveops/item_collect/ItemCollectEventController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "economy/catalogue/PairController.h"
#include "economy/rewards/ItemRewards.h"
#include "economy/rewards/RewardController.h"
#include "liveops/cyclic/EventConfigChoice.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* RewardName = "Item Collect";

UserController& Users() {
    return *Controllers().UserController;
}

}  // namespace

const std::vector<ItemCollectEventModelConfig>& ItemCollectEventController::ConfigsInForce() const {
    return tandix::ConfigsInForce(*Controllers().ConfigController->ItemCollectEventsConfig);
}

void ItemCollectEventController::SetEventConfigIndex(int index) {
    const auto& configs = ConfigsInForce();
    // With an empty list there is no size to reduce the index by, so the stored index stays as it
    // is.
    if (!configs.empty())
        Users().SetItemCollectEventConfigIndex(ReduceConfigIndex(index, static_cast<int>(configs.size())));
}

// A road that asks for a kind the catalogue does not have could never be driven: it counts as no road.
const ItemCollectEventModelConfig* ItemCollectEventController::GetCurrentEventConfig() const {
    const ItemCollectEventModelConfig* config = ConfigAt(ConfigsInForce(), Users().GetItemCollectEventConfigIndex());
    if (!config) return nullptr;
    const PairController& catalogue = *Controllers().PairController;
    // One unknown kind drops the whole road, not just its milestone, since the road is driven in
    // order and could not get past it.
    const bool isDrivable = std::ranges::all_of(config->milestones, [&catalogue](const ItemCollectEventMilestone& m) {
        return catalogue.GetConfigForType(m.itemRequired) != nullptr;
    });
    return isDrivable ? config : nullptr;
}

std::string ItemCollectEventController::GetCurrentEventConfigId() const {
    const ItemCollectEventModelConfig* config = GetCurrentEventConfig();
    return config ? config->eventConfigID : std::string();
}

const std::vector<ItemCollectEventMilestone>& ItemCollectEventController::GetMilestones() const {
    // A static list, because the method returns a reference that must outlive the call.
    static const std::vector<ItemCollectEventMilestone> none;
    const ItemCollectEventModelConfig* config = GetCurrentEventConfig();
    return config ? config->milestones : none;
}

ItemCollectEventProgressDTO* ItemCollectEventController::GetEventSpecificProgress() {
    return Users().GetUserItemCollectEventProgress();
}

void ItemCollectEventController::SetProgress(const CyclicEventProgressDTOBase& progress, bool /*isNew*/) {
    // The cast is unchecked: callers must pass an `ItemCollectEventProgressDTO`, although the
    // signature takes the base type.
    Users().SetUserItemCollectEventProgress(static_cast<const ItemCollectEventProgressDTO&>(progress));
}

// Starts from the same blank progress as a following event, with no configuration id, and then
// adds the event id. The dereference relies on `SetupNextEvent` having just stored a record.
void ItemCollectEventController::SetupNewEvent(int endTimestamp) {
    SetupNextEvent({}, endTimestamp);
    ItemCollectEventProgressDTO progress = *GetEventSpecificProgress();
    progress.eventID = "collect_event_0";
    SetProgress(progress, true);
}

// Begins from a new record rather than the stored one, so counts and unlocked milestones of the
// previous event do not carry over. Attempts start at 1, not 0.
void ItemCollectEventController::SetupNextEvent(const std::string& eventConfigId, int endTimestamp) {
    ItemCollectEventProgressDTO progress;
    progress.eventConfigID = eventConfigId;
    progress.endTimestamp = endTimestamp;
    progress.attemptsAtCurrentMilestone = 1;
    SetProgress(progress, true);
}

int ItemCollectEventController::GetNextLevelRequirement() {
    const auto& milestones = GetMilestones();
    // The number of milestones reached is also the index of the next one: with 2 reached,
    // `milestones[2]` is the third. Past the last there is no next one, and the answer is 0.
    const int reached = GetMilestoneLevel();
    if (reached < 0 || reached >= static_cast<int>(milestones.size())) return 0;
    return milestones[reached].collectionRequiredToReach;
}

int ItemCollectEventController::GetProgressTowardsNextMilestone() {
    const ItemCollectEventProgressDTO* progress = GetEventSpecificProgress();
    return progress ? progress->itemCollectProgress : 0;
}

int ItemCollectEventController::GetItemCollectNumber() {
    return GetProgressTowardsNextMilestone();
}

PairMatchItemTypes ItemCollectEventController::GetRequiredItemForMilestone(int milestoneNumber) const {
    const auto& milestones = GetMilestones();
    if (milestones.empty()) return {};
    const int last = static_cast<int>(milestones.size()) - 1;
    // Clamped so that a finished road still names a kind: milestone 5 on a road of five gives
    // index 4, the last one.
    return milestones[std::clamp(milestoneNumber, 0, last)].itemRequired;
}

PairMatchItemTypes ItemCollectEventController::GetCurrentRequiredItem() {
    return GetRequiredItemForMilestone(Users().GetUserItemCollectMilestoneProgress());
}

const ItemCollectEventMilestone* ItemCollectEventController::GetEventSpecificMilestoneForProgressLevel(
    int level) const {
    return FindMilestone(GetMilestones(), level);
}

const EventMilestone* ItemCollectEventController::GetMilestoneForProgressLevel(int level) const {
    return GetEventSpecificMilestoneForProgressLevel(level);
}

int ItemCollectEventController::GetRequirementForNextLevel() {
    const ItemCollectEventMilestone* next = GetEventSpecificMilestoneForProgressLevel(GetMilestoneLevel() + 1);
    return next ? next->collectionRequiredToReach : 0;
}

// Without a road the size is 0, so a player with no progress also counts as having completed
// everything.
bool ItemCollectEventController::HasCompletedAllMilestones() {
    return Users().GetUserItemCollectMilestoneProgress() >= static_cast<int>(GetMilestones().size());
}

// Reading also resets. When the server's day is later than the last check, the stored record is
// changed through the pointer: the check moves to the start of today and the count to 0. A clock
// that has gone back leaves the count alone.
int ItemCollectEventController::GetItemsCollectedToday() {
    ItemCollectEventProgressDTO* progress = GetEventSpecificProgress();
    if (!progress) return 0;
    const TimeController& clock = *Controllers().TimeController;
    const DateTime today = clock.GetServerLocalDateTime().Date();
    const DateTime counted = TimeController::TimeStampToUniversalDateTime(progress->lastItemCollectedCheck).Date();
    if (today > counted) {
        progress->lastItemCollectedCheck = TimeController::DateTimeToTimeStamp(today);
        progress->itemsCollectedToday = 0;
    }
    return progress->itemsCollectedToday;
}

void ItemCollectEventController::ProgressMade(int /*timeLeft*/, int itemsCollected) {
    // Items won while a claim is being waited for are not counted at all, neither for the day nor
    // for the running total.
    if (!IsEventActive() || IsWaitingForClaim()) return;
    ItemCollectEventProgressDTO* stored = GetEventSpecificProgress();
    if (!stored) return;
    // The day is looked at only when the count is read (`GetItemsCollectedToday`): a level won after midnight adds
    // to the day on which the count was last read.
    ItemCollectEventProgressDTO progress = *stored;
    progress.itemsCollectedToday += itemsCollected;
    progress.runningTotalItemsCollected += itemsCollected;
    progress.itemCollectProgress += itemsCollected;
    // Stored before the milestone is checked, so the items are kept even when no milestone is
    // reached.
    SetProgress(progress, false);

    const ItemCollectEventMilestone* next = GetEventSpecificMilestoneForProgressLevel(progress.milestoneUnlocked + 1);
    // An `if` and not a loop, which holds a level to one milestone. Any surplus beyond the
    // following requirement stays in the progress and is tested at the next won level.
    if (next && progress.itemCollectProgress >= next->collectionRequiredToReach) {
        Users().AddUnclaimedItemCollectEventRewards(*next);
        SetNewRewardAvailable();
        // Read again because the two calls above may have changed the stored record; going on with
        // the older copy would write over that.
        progress = *GetEventSpecificProgress();
        // The surplus carries over: 15 collected plus 12 from this level is 27, and a requirement
        // of 20 leaves 7 towards the next milestone.
        progress.itemCollectProgress -= next->collectionRequiredToReach;
        // A value held in `eventMilestoneUnlocked` replaces the milestone once and is cleared, and
        // then the step is added: a held 3 gives milestone 4.
        if (progress.eventMilestoneUnlocked > 0)
            progress.milestoneUnlocked = std::exchange(progress.eventMilestoneUnlocked, 0);
        ++progress.milestoneUnlocked;
        SetProgress(progress, false);
    }
    // Sent whether or not a milestone was reached, since the count has changed in either case.
    Controllers().EventSystemController->SendEvent(ItemCollectEventUpdatedEvent());
}

void ItemCollectEventController::ClaimMilestoneRewards(const EventMilestone& milestone) {
    // Only a milestone on the unclaimed list pays, so one that has been struck off gives nothing
    // when claimed again.
    const EventMilestone* owed = FindUnclaimedMilestone(milestone.number);
    if (!owed) return;
    // A copy, so that the payout and the strike-off below do not depend on the entry `owed` points
    // to staying in place.
    const EventMilestone paid = *owed;
    Controllers().RewardController->ClaimCyclicEventRewards(paid.GetItemRewards(), RewardName);
    // A milestone that the road in force does not have is still paid and struck off; it is only
    // left out of the analytics.
    if (const ItemCollectEventMilestone* configured = GetEventSpecificMilestoneForProgressLevel(paid.number))
        Controllers().AnalyticsController->ItemCollectEventRewardItemCollected(*configured);
    Users().ClaimItemCollectEventRewards(paid);
}

// Pays `rewards` as given and then clears the whole unclaimed list, so the caller must pass the
// sum for everything still owed.
void ItemCollectEventController::ClaimAllMilestoneRewards(const std::vector<EventMilestone>& milestones,
                                                          const ItemRewards& rewards) {
    Controllers().RewardController->ClaimCyclicEventRewards(rewards, RewardName);
    Controllers().AnalyticsController->ItemCollectEventRewardItemsCollected(milestones);
    Users().ClaimAllItemCollectEventRewards();
}

// Sends a count of 0, which hides the counter in the level. Progress is not touched, so the items
// of a level that was quit do not count.
void ItemCollectEventController::LevelQuit(int /*timeLeft*/) {
    Controllers().EventSystemController->SendEvent(EventItemCollectedInLevelEvent(0, {}));
}

Vector2DTO ItemCollectEventController::GetNimbosLastKnownLocation() const {
    return Controllers().UserController->GetNimbosLastRoadLocation();
}

// Read back as a vector, with the milestone in `x` and the progress in `y`.
void ItemCollectEventController::SetNimbosLocation(int milestone, int progressTowardsNextMilestone) {
    Users().SetNimbosItemCollectEventLocation(milestone, progressTowardsNextMilestone);
}

void ItemCollectEventController::ShowEventProgressPopup(bool fromStarterPopup) {
    Popups().ShowItemCollectEventProgressPopup(fromStarterPopup);
}

void ItemCollectEventController::ShowEventStarterPopup() {
    Popups().ShowItemCollectEventStartPopup();
}

void ItemCollectEventController::ShowEventEndPopup() {
    Popups().ShowItemCollectEventEndPopup();
}

}  // namespace tandix
