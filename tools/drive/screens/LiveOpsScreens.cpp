// The rotating events' screens, each with an occurrence of its own that ends in two days.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "drive/screens/CyclicEventSamples.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int TwoDays = 2 * 86400;

ItemCollectEventController& Collect() {
    return *Controllers().ItemCollectEventController;
}

StreakEventController& Streak() {
    return *Controllers().StreakEventController;
}

/// The camp road, three milestones in: the third still to claim and four campfires towards the fourth.
void SetUpRoad(bool ended) {
    Player().SetItemCollectEventConfigIndex(0);
    Collect().SetupNewEvent(ServerNow() + (ended ? -60 : TwoDays));
    Collect().LoadCurrentEventConfig(false);
    ItemCollectEventProgressDTO progress = *Collect().GetEventSpecificProgress();
    progress.eventStarterPopupSeen = true;
    progress.milestoneUnlocked = 3;
    progress.itemCollectProgress = 4;
    progress.runningTotalItemsCollected = 34;
    progress.nimbosLastSeenLocation = {2, 5};
    for (const int number : ended ? std::vector{9, 10} : std::vector{3}) {
        EventMilestone milestone = *Collect().GetMilestoneForProgressLevel(number);
        if (ended && number == 10) milestone.coinReward = 250, milestone.adBlockReward = 30;
        progress.unclaimedRewards.push_back(milestone);
    }
    Player().SetUserItemCollectEventProgress(progress);
}

/// The space tower, two platforms up with the second still to claim, two wins towards the third.
void SetUpTower(bool ended) {
    Player().SetStreakEventConfigIndex(0);
    Streak().SetupNewEvent(ServerNow() + (ended ? -60 : TwoDays));
    Streak().LoadCurrentEventConfig(false);
    StreakEventProgressDTO progress = *Streak().GetEventSpecificProgress();
    progress.eventStarterPopupSeen = true;
    progress.milestoneUnlocked = 2;
    progress.winStreak = 2;
    progress.nimbosLastSeenLocation = {1, 3};
    for (const int number : ended ? std::vector{1, 2} : std::vector{2}) {
        progress.unclaimedRewards.push_back(*Streak().GetMilestoneForProgressLevel(number));
    }
    Player().SetUserStreakEventProgress(progress);
}

using Road = CyclicEventSamples<Collect, SetUpRoad, 1>;
using Tower = CyclicEventSamples<Streak, SetUpTower, 1>;

const Screens LiveOpsScreens{
    {"ItemCollectEventStarterPopup", Stage::Menu, Road::Starter},
    {"ItemCollectProgressPopup", Stage::Menu, Road::Progress},
    {"ItemCollectEventEndPopup", Stage::Menu, Road::End},
    {"StreakEventStarterPopup", Stage::Menu, Tower::Starter},
    {"StreakEventProgressPopup", Stage::Menu, Tower::Progress},
    {"StreakEventEndPopup", Stage::Menu, Tower::End},
};

}  // namespace
}  // namespace tandix
