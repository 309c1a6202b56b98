// The saga map's screens, with an occurrence of its own that ends in two days.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Driver.h"
#include "drive/Screens.h"
#include "drive/screens/CyclicEventSamples.h"
#include "liveops/saga_map/EventLevelEndPopup.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int TwoDays = 2 * 86400;

SagaMapEventController& Saga() {
    return *Controllers().SagaMapEventController;
}

UserController& User() {
    return *Controllers().UserController;
}

/// The first map, `won` stages won, with `balance` apples towards the next; both tours seen.
void SetUpMap(int won, int balance, bool ended = false) {
    User().SetSagaMapEventConfigIndex(0);
    // An ended event gets an end time one minute in the past, so it is over as soon as it is set
    // up.
    Saga().SetupNewEvent(ServerNow() + (ended ? -60 : TwoDays));
    // A copy, taken after the new event is set up; the edits below reach the player only through
    // SetSagaMapProgress at the end.
    SagaMapEventProgressDTO progress = *Saga().GetEventSpecificProgress();
    progress.eventStarterPopupSeen = true;
    progress.sawFtue = true;
    progress.sawFtuePart2 = true;
    progress.milestoneUnlocked = won;
    progress.itemsCollectedTowardsLevelAttempt = balance;
    // The total stays 40 above the balance, as if earlier stages had used up apples: a balance of
    // 12 gives a total of 52.
    progress.itemsCollectedInTotal = balance + 40;
    if (ended) {
        // The result is dereferenced at once, so an ended map needs a `won` that has a milestone,
        // such as the 7 from SetUpMapFor.
        progress.unclaimedRewards.push_back(*Saga().GetMilestoneForProgressLevel(won));
        progress.unclaimedRewards.push_back(*Saga().GetFinalRewardMilestone());
    }
    User().SetSagaMapProgress(progress);
}

/// Two stages won and twelve apples towards the third; or the whole map won, with its last stage and grand prize
/// still to claim.
void SetUpMapFor(bool ended) {
    if (ended) return SetUpMap(7, 0, true);
    SetUpMap(2, 12);
}

using Map = CyclicEventSamples<Saga, SetUpMapFor, 0>;

const Screens SagaMapScreens{
    {"SagaMapEventStarterPopup", Stage::Menu, Map::Starter},
    {"SagaMapEventProgressPopup", Stage::Menu, Map::Progress},
    {"SagaMapEventProgressPopup/tour", Stage::Menu,
     [](Driver& driver) {
         // SetUpMap marks both tours as seen, so this sample passes true to the popup where the
         // stage and offer samples pass false.
         SetUpMap(0, 0);
         Popups().ShowSagaMapEventProgressPopup(true);
         driver.Do("wait 1.5");
     }},
    {"SagaMapEventProgressPopup/stage", Stage::Menu,
     [](Driver& driver) {
         SetUpMap(1, 7);
         Popups().ShowSagaMapEventProgressPopup(false);
         driver.Do("wait 1");
         // The tap comes after the wait because the popup must be up before its stage buttons can
         // be found. With one stage won, stage 2 is the next to play.
         driver.Do("tap #stage-2");
         driver.Do("wait 0.5");
     }},
    {"SagaMapEventProgressPopup/offer", Stage::Menu,
     [](Driver& driver) {
         SetUpMap(3, 4);
         Popups().ShowSagaMapEventProgressPopup(false);
         driver.Do("wait 1");
         driver.Do("tap #get-items");
         driver.Do("wait 0.5");
     }},
    {"SagaMapEventEndPopup", Stage::Menu, Map::End},
    {"EventLevelEndPopup", Stage::Menu,
     [](Driver&) {
         SetUpMap(2, 0);
         Popups().ShowEventLevelEndPopup(false);
     }},
    {"EventLevelEndPopup/won", Stage::Menu,
     [](Driver&) {
         SetUpMap(3, 0);
         // SetUpMap adds unclaimed rewards only to an ended map, so this running one gets its
         // reward here, on a fresh copy of the progress just saved.
         SagaMapEventProgressDTO progress = *Saga().GetEventSpecificProgress();
         progress.unclaimedRewards.push_back(*Saga().GetMilestoneForProgressLevel(3));
         User().SetSagaMapProgress(progress);
         EventLevelEndPopupArgs args;
         args.IsWin = true;
         // Has to name the same stage as the milestone pushed above, so that the popup and the
         // saved progress agree on what is owed.
         args.StageRewardOwed = 3;
         Popups().ShowEventLevelEndPopup(std::move(args));
     }},
};

}  // namespace
}  // namespace tandix
