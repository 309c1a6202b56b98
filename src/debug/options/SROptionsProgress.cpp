// Progress of the live-op events.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "debug/options/OptionRows.h"
#include "debug/options/SROptions.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/item_collect/ItemCollectEventsModelDTO.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using namespace option_rows;
using Kind = DebugOption::Kind;

// Sends a default-built event of the given type. It carries no values from the caller, so the new
// state must be stored before this is called.
template <class Event>
void Send() {
    Controllers().EventSystemController->SendEvent(Event{});
}

// Counts the days between the first of this month and the first of the next, so leap years need no
// table: February 2024 gives 2505600 / 86400 = 29. For December the next first lies in January of
// the following year.
int DaysInMonth(int year, int month) {
    const DateTime first{year, month, 1};
    const DateTime next = month == 12 ? DateTime{year + 1, 1, 1} : DateTime{year, month + 1, 1};
    return static_cast<int>((next.ToUnix() - first.ToUnix()) / 86400);
}

}  // namespace

void SROptions::ResetSeasonalEventProgress() {
    // The whole record is replaced instead of edited, so the members not named here, such as the
    // match count, fall back to their defaults too.
    Player().SetSeasonalEventProgressDTO(
        SeasonalEventProgressDTO{.eventID = "", .eventConfigID = "", .matchMultiplierTier = 0});
}

void SROptions::IncrementEventProgress300() {
    Player().IncrementSeasonalEventMatches(300);
}

void SROptions::IncrementEventProgress3000() {
    Player().IncrementSeasonalEventMatches(3000);
}

void SROptions::ResetDailyChallengeProgress() {
    // Monthly records and trophies are stored apart, so both lists have to be emptied.
    Player().SetMonthlyChallengeRecords({});
    Player().SetTrophyRecords({});
}

void SROptions::CompleteDailyChallengeMonth() {
    // The month is typed by hand. Anything outside 1 to 12 ends the action before a date is built
    // from it.
    if (_month < 1 || _month > 12) return;
    DailyChallengeController& challenges = *Controllers().DailyChallengeController;
    // The loop includes the last day, so April gives 30 rounds. Days are not compared with today,
    // which means that later days of the current month are completed as well.
    for (int day = 1; day <= DaysInMonth(_year, _month); ++day) {
        const DateTime date{_year, _month, day};
        // Each day is started before it is marked complete, the order in which a played challenge
        // would go through the controller.
        challenges.StartChallenge(date);
        challenges.MarkChallengeComplete(date);
    }
}

void SROptions::ResetSeenStreakData() {
    Player().SetUserStreakEventProgress(std::nullopt);
    // This counter is shared: the streak, item collect and saga map resets all set it to 0, so
    // resetting one event also clears the count for the other two.
    Player().SetNumberOfCycleEventsPlayedSoFar(0);
    Player().SetStreakEventConfigIndex(-1);
}

void SROptions::ResetItemCollectData() {
    Player().SetUserItemCollectEventProgress(std::nullopt);
    Player().SetNumberOfCycleEventsPlayedSoFar(0);
    Player().SetItemCollectEventConfigIndex(-1);
}

void SROptions::ResetUserSagaMapProgress() {
    Player().SetSagaMapProgress(std::nullopt);
    Player().SetNumberOfCycleEventsPlayedSoFar(0);
    // The saga map keeps its config index behind its own controller, while the streak and item
    // collect resets write theirs to the player record.
    Controllers().SagaMapEventController->SetEventConfigIndex(-1);
}

void SROptions::ResetSagaMapHelpTimer() {
    Player().SetSagaHelpNextRequestTimestamp(0);
}

std::vector<DebugOption> SROptions::ProgressOptions() {
    const auto act = [this](const char* category, const char* label, int sort, const char* member,
                            void (SROptions::*method)()) {
        return ActionRow(category, label, sort, member, [this, method] { (this->*method)(); });
    };
    // One name for the category keeps every row of this part under the same heading.
    const char* P = "Progress";
    return {
        act(P, "Reset Seasonal Event Progress", 5, "ResetSeasonalEventProgress",
            &SROptions::ResetSeasonalEventProgress),
        act(P, "Add 300 Seasonal Event Progress", 10, "IncrementEventProgress300",
            &SROptions::IncrementEventProgress300),
        act(P, "Add 3000 Seasonal Event Progress", 15, "IncrementEventProgress3000",
            &SROptions::IncrementEventProgress3000),
        Value(
            Kind::Int, P, "Set Event Progress", 16, "ProgressLevel",
            [] {
                // There may be no seasonal record. The row then shows 0 instead of reading through
                // a null pointer.
                const SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress();
                return progress ? progress->currentMatches : 0;
            },
            [](double v) { Player().SetSeasonalEventMatches(static_cast<int>(v)); }),
        Value(
            Kind::Int, P, "Set Leaderboard Score", 17, "LeaderboardScore",
            [] {
                const SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress();
                return progress ? progress->leaderboardScore : 0;
            },
            [](double v) {
                // The score is written in place through the record's pointer. Without a record the
                // typed value is dropped and the row goes on showing 0.
                if (SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress())
                    progress->leaderboardScore = static_cast<int>(v);
            }),
        act(P, "Reset Daily Challenge Progress", 20, "ResetDailyChallengeProgress",
            &SROptions::ResetDailyChallengeProgress),
        Number(P, "Month", 21, "Month", _month),
        Number(P, "Year", 22, "Year", _year),
        act(P, "Complete Daily Challenge Month", 25, "CompleteDailyChallengeMonth",
            &SROptions::CompleteDailyChallengeMonth),
        act(P, "Reset Streak Event Data", 30, "ResetSeenStreakData", &SROptions::ResetSeenStreakData),
        Value(
            Kind::Int, P, "Streak Milestone", 35, "StreakMilestone",
            [] { return Player().GetUserStreakMilestoneProgress(); },
            [](double v) {
                // Stored first and announced second, so that a listener reading the milestone on
                // the event gets the new value. The cast drops any fraction: 3.7 becomes 3.
                Player().SetUserStreakMilestoneProgress(static_cast<int>(v));
                Send<StreaksUpdatedEvent>();
            }),
        Value(
            Kind::Int, P, "Win Streak", 40, "StreakProgress",
            [] { return Controllers().StreakEventController->GetStreakNumber(); },
            [](double v) {
                // A negative entry such as -3 is stored as 0 and returns at once, without the
                // event that the normal path sends.
                if (v < 0) return Player().SetUserWinStreakProgress(0);
                Player().SetUserWinStreakProgress(static_cast<int>(v));
                Send<StreaksUpdatedEvent>();
            }),
        act(P, "Reset Item Collect Event Data", 45, "ResetItemCollectData", &SROptions::ResetItemCollectData),
        Value(
            Kind::Int, P, "Item Collect Milestone", 50, "ItemCollectMilestone",
            [] { return Player().GetUserItemCollectMilestoneProgress(); },
            [](double v) {
                ItemCollectEventProgressDTO* progress = Player().GetUserItemCollectEventProgress();
                // With no item collect record there is no milestone to change, so the entry is
                // ignored.
                if (!progress) return;
                // The change is made on a copy and goes back through the setter as a whole record,
                // which keeps every other member as it was.
                ItemCollectEventProgressDTO changed = *progress;
                changed.milestoneUnlocked = static_cast<int>(v);
                Player().SetUserItemCollectEventProgress(changed);
                Send<ItemCollectEventUpdatedEvent>();
            }),
        Value(
            Kind::Int, P, "Items Collected", 55, "ItemCollectProgress",
            [] { return Controllers().ItemCollectEventController->GetItemCollectNumber(); },
            [](double v) {
                ItemCollectEventProgressDTO* progress = Player().GetUserItemCollectEventProgress();
                if (!progress) return;
                ItemCollectEventProgressDTO changed = *progress;
                // Negative input clears the count and leaves before the milestone lookup, so it
                // works even when there is no further milestone. No event is sent on this path.
                if (v < 0) {
                    changed.itemCollectProgress = 0;
                    return Player().SetUserItemCollectEventProgress(changed);
                }
                // The limit comes from the milestone after the current one: with milestone
                // progress 2, level 3 is looked up. If there is none, nothing is stored.
                const ItemCollectEventMilestone* next =
                    Controllers().ItemCollectEventController->GetEventSpecificMilestoneForProgressLevel(
                        Player().GetUserItemCollectMilestoneProgress() + 1);
                if (!next) return;
                // The count is held one short of the next milestone, so typing a number cannot
                // reach it. If 50 items are required, 80 is stored as 49 and 20 stays 20.
                changed.itemCollectProgress = std::min(static_cast<int>(v), next->collectionRequiredToReach - 1);
                Player().SetUserItemCollectEventProgress(changed);
                Send<ItemCollectEventUpdatedEvent>();
            }),
        act(P, "Reset Saga Map Progress", 59, "ResetUserSagaMapProgress", &SROptions::ResetUserSagaMapProgress),
        Value(
            Kind::Int, P, "Saga Map Milestone", 60, "SagaMapMilestone",
            [] { return Controllers().SagaMapEventController->GetMilestoneLevel(); },
            [](double v) {
                SagaMapEventProgressDTO* progress = Player().GetSagaMapProgress();
                // Written in place, and only for zero or more with a record present; otherwise the
                // old milestone stays.
                if (v >= 0 && progress) progress->milestoneUnlocked = static_cast<int>(v);
            }),
        Value(
            Kind::Int, P, "Saga Map Items Collected", 65, "SagaMapItemsCollected",
            [] {
                const SagaMapEventProgressDTO* progress = Player().GetSagaMapProgress();
                return progress ? progress->itemsCollectedTowardsLevelAttempt : 0;
            },
            [](double v) {
                SagaMapEventProgressDTO* progress = Player().GetSagaMapProgress();
                // Both checks come before the copy, since the copy reads through the pointer. A
                // negative number is ignored here, not turned into 0 as in the Items Collected
                // row.
                if (v < 0 || !progress) return;
                SagaMapEventProgressDTO changed = *progress;
                changed.itemsCollectedTowardsLevelAttempt = static_cast<int>(v);
                // The setter runs before the event, so listeners find the new count in the player
                // record.
                Player().SetSagaMapProgress(changed);
                Send<SagaMapEventUpdatedEvent>();
            }),
        act(P, "Reset Saga Help Timer", 70, "ResetSagaMapHelpTimer", &SROptions::ResetSagaMapHelpTimer),
    };
}

}  // namespace tandix
