/*
 * Defines the progress kept for the streak, item collect and saga map events, and lists each
 * record's members under their JSON keys. CyclicEventProgressDTOBase holds what the three kinds
 * share, and each kind derives from it and adds its own counters. A derived Fields calls the base
 * Fields first, so shared and own members go to the same json::Fields object.
 * CycleEventProgressDTO stands apart and holds the place in the rotation. Apart from one copy of
 * streak counters there is no logic here, so members that depend on each other are kept in step by
 * whoever writes them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "player/network/wire/EventMilestone.h"

namespace tandix {

// What the player record keeps about the rotating events.

struct Vector2DTO {
    int x = 0;
    int y = 0;

    // Only declared here, because the type is still incomplete inside its own braces and cannot
    // hold a constexpr member of itself. The definition after the struct makes it constexpr.
    static const Vector2DTO zero;

    bool operator==(const Vector2DTO&) const = default;
    void Fields(json::Fields& f) { f("x", x)("y", y); }
};

inline constexpr Vector2DTO Vector2DTO::zero{};

// Where the player stands in the rotation itself.
struct CycleEventProgressDTO {
    int totalCycleEventsPlayed = 0;
    // The streak and item collect indices start at -1, which is no position in a list, while the
    // saga map index starts at 0, the first position. A default record therefore does not treat
    // the three alike.
    int streakEventConfigIndex = -1;
    int itemCollectEventConfigIndex = -1;
    int sagaMapEventConfigIndex = 0;
    int currentEventEndTimestamp = 0;

    bool operator==(const CycleEventProgressDTO&) const = default;
    void Fields(json::Fields& f) {
        f("totalCycleEventsPlayed", totalCycleEventsPlayed);
        f("streakEventConfigIndex", streakEventConfigIndex);
        f("itemCollectEventConfigIndex", itemCollectEventConfigIndex);
        f("sagaMapEventConfigIndex", sagaMapEventConfigIndex);
        f("currentEventEndTimestamp", currentEventEndTimestamp);
    }
};

struct CyclicEventProgressDTOBase {
    std::string eventID;
    std::string eventConfigID;
    int endTimestamp = 0;  // 0 or less: not yet known
    int hintsUsedForCurrentMilestone = 0;
    int freezesUsedForCurrentMilestone = 0;
    int magnetsUsedForCurrentMilestone = 0;
    int timersUsedForCurrentMilestone = 0;
    int continuesUsedForCurrentMilestone = 0;
    int attemptsAtCurrentMilestone = 0;
    std::vector<EventMilestone> unclaimedRewards;  // in the order reached
    Vector2DTO nimbosLastSeenLocation;             // x: milestone, y: progress towards the next
    bool eventStarterPopupSeen = false;
    int milestoneUnlocked = 0;  // milestones reached in this occurrence

    // Not virtual: called through a base reference, it lists only the shared members, even for a
    // streak record.
    void Fields(json::Fields& f) {
        f("eventID", eventID);
        f("eventConfigID", eventConfigID);
        f("endTimestamp", endTimestamp);
        f("hintsUsedForCurrentMilestone", hintsUsedForCurrentMilestone);
        f("freezesUsedForCurrentMilestone", freezesUsedForCurrentMilestone);
        f("magnetsUsedForCurrentMilestone", magnetsUsedForCurrentMilestone);
        f("timersUsedForCurrentMilestone", timersUsedForCurrentMilestone);
        f("continuesUsedForCurrentMilestone", continuesUsedForCurrentMilestone);
        f("attemptsAtCurrentMilestone", attemptsAtCurrentMilestone);
        f("unclaimedRewards", unclaimedRewards);
        f("nimbosLastSeenLocation", nimbosLastSeenLocation);
        f("eventStarterPopupSeen", eventStarterPopupSeen);
        f("milestoneUnlocked", milestoneUnlocked);
    }
};

struct StreakEventProgressDTO : CyclicEventProgressDTOBase {
    int overallWinStreak = 0;
    int winStreak = 0;
    int loseStreak = 0;
    int streakMilestoneUnlocked = 0;  // where old records kept milestoneUnlocked

    /// Takes the three streak counters of the stored record `base` into this one, and answers this one.
    StreakEventProgressDTO& CopyFromBaseEvent(const StreakEventProgressDTO& base) {
        // The shared members and streakMilestoneUnlocked are left as they are. With a stored
        // winStreak of 5, a new record ends up with winStreak 5 but keeps its own eventID and
        // endTimestamp.
        overallWinStreak = base.overallWinStreak;
        winStreak = base.winStreak;
        loseStreak = base.loseStreak;
        return *this;
    }

    void Fields(json::Fields& f) {
        CyclicEventProgressDTOBase::Fields(f);
        f("overallWinStreak", overallWinStreak);
        f("winStreak", winStreak);
        f("loseStreak", loseStreak);
        f("streakMilestoneUnlocked", streakMilestoneUnlocked);
    }
};

struct ItemCollectEventProgressDTO : CyclicEventProgressDTOBase {
    int runningTotalItemsCollected = 0;
    int itemCollectProgress = 0;     // towards the next milestone
    int eventMilestoneUnlocked = 0;  // where old records kept milestoneUnlocked
    // Goes together with itemsCollectedToday: the count means nothing without its day, so a new
    // day has to change both.
    int lastItemCollectedCheck = 0;  // midnight of the day itemsCollectedToday counts
    int itemsCollectedToday = 0;

    void Fields(json::Fields& f) {
        CyclicEventProgressDTOBase::Fields(f);
        f("runningTotalItemsCollected", runningTotalItemsCollected);
        f("itemCollectProgress", itemCollectProgress);
        f("eventMilestoneUnlocked", eventMilestoneUnlocked);
        f("lastItemCollectedCheck", lastItemCollectedCheck);
        f("itemsCollectedToday", itemsCollectedToday);
    }
};

struct SagaMapEventProgressDTO : CyclicEventProgressDTOBase {
    // Kept apart from itemsCollectedInTotal because paying for a stage lowers a balance, and the
    // total could not be worked out from it afterwards.
    int itemsCollectedTowardsLevelAttempt = 0;  // the balance that pays for stages
    int itemsCollectedInTotal = 0;
    int itemsGiftedFromTeammates = 0;
    int itemsGiftedToTeammates = 0;
    int itemsPurchased = 0;
    bool claimedFinalReward = false;
    bool sawFtue = false;
    bool sawFtuePart2 = false;

    void Fields(json::Fields& f) {
        CyclicEventProgressDTOBase::Fields(f);
        f("itemsCollectedTowardsLevelAttempt", itemsCollectedTowardsLevelAttempt);
        f("itemsCollectedInTotal", itemsCollectedInTotal);
        f("itemsGiftedFromTeammates", itemsGiftedFromTeammates);
        f("itemsGiftedToTeammates", itemsGiftedToTeammates);
        f("itemsPurchased", itemsPurchased);
        f("claimedFinalReward", claimedFinalReward);
        f("sawFtue", sawFtue);
        f("sawFtuePart2", sawFtuePart2);
    }
};

}  // namespace tandix
