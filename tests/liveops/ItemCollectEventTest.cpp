#include "CyclicEventTest.h"

#include <fmt/core.h>
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/events/EventSystemController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/cyclic/EventCycleModelV2DTO.h"
#include "liveops/item_collect/EventGamePlayItemCollectUI.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/item_collect/ItemCollectProgressPopup.h"
#include "liveops/item_collect/RoadMilestoneController.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/record/UserController.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// The collect slot has just begun, with the first configuration: milestones of 3, 9, 18... campfires.
class CollectEvent : public CyclicEventTest {
protected:
    ItemCollectEventController& Event() { return *Controllers().ItemCollectEventController; }
    const ItemCollectEventProgressDTO& Progress() { return *Event().GetEventSpecificProgress(); }
};

TEST_F(CollectEvent, StartsWithItsSlotAndCountsDownToItsEnd) {
    GoHome();
    ASSERT_TRUE(Event().IsEventActive());
    const ItemCollectEventProgressDTO& progress = Progress();
    EXPECT_EQ(progress.eventID, "collect_event_0");
    EXPECT_EQ(progress.endTimestamp, start + Slot);
    EXPECT_EQ(progress.attemptsAtCurrentMilestone, 1);
    EXPECT_EQ(Event().GetCurrentEventConfigId(), "NimboInCamp");
    EXPECT_EQ(Event().GetCurrentRequiredItem(), PairMatchItemTypes{900});
    const int left = Event().GetTimeUntilEventEnd();
    EXPECT_NEAR(left, start + Slot - ServerNow(), 1);
    Do("wait 3");
    EXPECT_NEAR(Event().GetTimeUntilEventEnd(), left - 3, 1);
}

TEST_F(CollectEvent, AWonLevelReachesAtMostOneMilestoneAndCarriesTheRest) {
    GoHome();
    Event().EventProgressMade(30, 15);
    EXPECT_EQ(Progress().milestoneUnlocked, 1);
    EXPECT_EQ(Progress().itemCollectProgress, 12);
    EXPECT_EQ(Progress().runningTotalItemsCollected, 15);
    EXPECT_EQ(Progress().unclaimedRewards.size(), 1u);
    EXPECT_TRUE(Event().GetNewRewardAvailable());
    EXPECT_FALSE(Event().GetNewRewardAvailable());

    Event().EventProgressMade(30, 0);
    EXPECT_EQ(Progress().milestoneUnlocked, 2);
    EXPECT_EQ(Progress().itemCollectProgress, 3);
    EXPECT_EQ(Progress().unclaimedRewards.size(), 2u);
    EXPECT_EQ(Progress().itemsCollectedToday, 15);
}

TEST_F(CollectEvent, ClaimsPayOnlyWhatIsOwedAndOnlyOnce) {
    GoHome();
    Event().EventProgressMade(30, 3);
    Event().EventProgressMade(30, 9);
    const int hints = Boosters(PowerUpTypes::Hint);
    const EventMilestone second = *Event().GetMilestoneForProgressLevel(2);
    Event().ClaimMilestoneRewards(second);
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 3);
    ASSERT_EQ(Progress().unclaimedRewards.size(), 1u);
    EXPECT_EQ(Progress().unclaimedRewards[0].number, 1);

    // Again, and a milestone that was never reached: nothing more.
    Event().ClaimMilestoneRewards(second);
    Event().ClaimMilestoneRewards(*Event().GetMilestoneForProgressLevel(3));
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 3);
}

TEST_F(CollectEvent, TheDailyCountStartsAgainOnANewLocalDay) {
    GoHome();
    EXPECT_EQ(Event().GetItemsCollectedToday(), 0);  // as a level's making reads it
    Event().EventProgressMade(30, 2);
    EXPECT_EQ(Event().GetItemsCollectedToday(), 2);
    // The test's clock stands at noon; the day after begins twelve hours on.
    SetClockIntoCycle(100 + 12 * 3600 + 60);
    EXPECT_EQ(Event().GetItemsCollectedToday(), 0);
    Event().EventProgressMade(30, 1);
    EXPECT_EQ(Event().GetItemsCollectedToday(), 1);
    // A level made before midnight and won after it adds to the day it was made on; the new day starts from 0.
    SetClockIntoCycle(100 + 36 * 3600 + 60);
    Event().EventProgressMade(30, 4);
    EXPECT_EQ(Event().GetItemsCollectedToday(), 0);
}

// The level's counter shows each new count as it is, without a pulse.
TEST_F(CollectEvent, TheLevelsCounterShowsEachCountAsItIs) {
    GoHome();
    Do("play");
    Controllers().EventSystemController->SendEvent(EventItemCollectedInLevelEvent(2, PairMatchItemTypes{900}));
    Do("wait 0.05");
    int counters = 0;
    for (EventGamePlayItemCollectUI* ui : Scenes::Root().FindAllInChildren<EventGamePlayItemCollectUI>()) {
        for (Widget* part : ui->GetNode().FindAllInChildren<Widget>()) {
            if (part->GetNode().name != "event-items" || !part->GetNode().IsActiveInHierarchy()) continue;
            ++counters;
            EXPECT_EQ(part->GetNode().LocalScale().x, 1.0f);
        }
    }
    EXPECT_EQ(counters, 1);
    EXPECT_TRUE(Shows("2"));
}

TEST_F(CollectEvent, AFutureCycleWithoutFutureConfigurationsHasNoRoadAndBreaksNothing) {
    GoHome();
    EventCycleModelV2DTO& cycle = *Controllers().ConfigController->EventCycleV2Config;
    cycle.futureEventCycleStartTimestamp = ServerNow() - 10;
    cycle.futureEventCycle = {{"collect", 0}};
    ASSERT_TRUE(Controllers().EventCycleController->UsingFutureEventsCycle());
    EXPECT_EQ(Event().GetCurrentEventConfig(), nullptr);
    EXPECT_EQ(Event().GetCurrentRequiredItem(), PairMatchItemTypes{});
    EXPECT_EQ(Event().GetNextLevelRequirement(), 0);
    Event().SetEventConfigIndex(3);
    Event().EventProgressMade(30, 5);
    EXPECT_EQ(Progress().unclaimedRewards.size(), 0u);
    Do("play");
    WinLevel();
}

std::vector<std::string> ClaimButtons(const json::Value& buttons) {
    std::vector<std::string> claims;
    for (const json::Value& button : buttons.Items()) {
        const std::string name = button["name"].AsText();
        if (name.starts_with("claim-")) claims.push_back(name);
    }
    return claims;
}

TEST_F(CollectEvent, TheRoadOffersOnlyOwedMilestonesAndNeverANegativeCount) {
    GoHome();
    Event().EventProgressMade(30, 15);  // milestone 1 reached, and 12 carried towards milestone 2, which needs 9
    Popups().ShowItemCollectEventProgressPopup(false);
    Do("until popup ItemCollectProgressPopup\nwait 2.5");
    EXPECT_EQ(ClaimButtons(State("/buttons")), std::vector<std::string>{"claim-1"});
    EXPECT_TRUE(Shows("0 more needed!"));
    EXPECT_FALSE(Shows("-3 more needed!"));

    const int hints = Boosters(PowerUpTypes::Hint);
    Do("tap #claim-1\nuntil button #claim-milestone\nwait 0.5\ntap #claim-milestone\nwait 1");
    EXPECT_EQ(Boosters(PowerUpTypes::Hint), hints + 1);
    EXPECT_TRUE(Progress().unclaimedRewards.empty());
    EXPECT_TRUE(ClaimButtons(State("/buttons")).empty());

    // The next opening offers nothing either, and the next won level reaches milestone 2.
    Do("tap #close\nuntil no popup");
    Event().EventProgressMade(30, 0);
    EXPECT_EQ(Progress().milestoneUnlocked, 2);
}

/// The rectangle of the button with that name, in pixels: left, top, width, height; empty when there is none.
std::vector<float> ButtonRect(const json::Value& buttons, const std::string& name) {
    for (const json::Value& button : buttons.Items()) {
        if (button["name"].AsText() != name) continue;
        std::vector<float> rect;
        for (const json::Value& value : button["rect"].Items()) rect.push_back(value.AsFloat());
        return rect;
    }
    return {};
}

/// Its middle as a share of the screen's width; -1 when there is none.
float ButtonMiddle(const json::Value& buttons, const std::string& name) {
    const std::vector<float> rect = ButtonRect(buttons, name);
    return rect.empty() ? -1 : (rect[0] + rect[2] / 2) / Screen::Size().x;
}

template <class T>
std::vector<T*> InPopup() {
    const Popup* popup = Popups().GetCurrentActivePopup();
    return popup ? popup->GetNode().FindAllInChildren<T>() : std::vector<T*>{};
}

/// The check marks that a road section shows.
int ShownChecks(const std::string& section) {
    int checks = 0;
    for (const RoadMilestoneController* road : InPopup<RoadMilestoneController>()) {
        if (road->GetNode().name != section) continue;
        for (const PictureWidget* picture : road->GetNode().FindAllInChildren<PictureWidget>()) {
            const std::string& image = picture->GetImage().name;
            checks += picture->GetNode().IsActiveInHierarchy() && (image == Icon::Check || image == Icon::CheckGreen);
        }
    }
    return checks;
}

/// How far the road is scrolled, 0 at its start and 1 at its end.
double RoadShare() {
    for (ScrollWidget* road : InPopup<ScrollWidget>()) {
        if (road->GetNode().name == "road") return road->ScrollPosition() / std::max(1.0, road->MaxScrollPosition());
    }
    return -1;
}

// On opening, the milestone waiting to be claimed stands in sight beside the car; once claimed it shows one check.
// The overview under the road drives it, but only once the car has arrived.
TEST_F(CollectEvent, TheOwedMilestoneIsInSightClaimsToOneCheckAndTheOverviewDrivesTheRoad) {
    GoHome();
    Event().EventProgressMade(30, 8);  // milestone 1 reached, five of nine campfires towards milestone 2
    Popups().ShowItemCollectEventProgressPopup(false);
    Do("until popup ItemCollectProgressPopup\nwait 0.5");
    const std::vector<float> overview = ButtonRect(State("/buttons"), "road-overview");
    ASSERT_EQ(overview.size(), 4u) << "no overview";
    const int y = static_cast<int>(overview[1] + overview[3] / 2);
    const int left = static_cast<int>(overview[0] + 30), right = static_cast<int>(overview[0] + overview[2] - 30);
    const std::string dragRight = fmt::format("touch down {0} {1}\ntouch move {2} {1}\ntouch move {3} {1}\ntouch up",
                                              left, y, (left + right) / 2, right);

    const double whileDriving = RoadShare();
    Do(dragRight + "\nwait 0.1");
    EXPECT_LT(RoadShare(), 0.5) << "the overview moved the road while the car was driving";
    EXPECT_GE(RoadShare(), whileDriving);
    Do("wait 2.5");
    const float owed = ButtonMiddle(State("/buttons"), "claim-1");
    EXPECT_GT(owed, 0.2f);
    EXPECT_LT(owed, 0.8f);

    Do("tap #claim-1\nuntil button #claim-milestone\nwait 0.5\ntap #claim-milestone\nwait 1");
    EXPECT_EQ(ShownChecks("section-1"), 1);

    Do(dragRight + "\nwait 1");
    EXPECT_GT(RoadShare(), 0.95);
}

// The mascot drives onto a section once a little of it is done, and waits at the far end of the one before until then.
TEST(RoadStops, FollowTheShareOfTheSectionDone) {
    const std::vector<int> road = {3, 9, 18};
    struct Case {
        int milestone, progress;
        RoadStop start;
        bool atEnd;
    };
    for (const Case& c : std::initializer_list<Case>{
             {0, 0, {-1, 0}, false},  // never seen: at the start
             {0, 2, {0, 0}, false},   // two thirds of the way to milestone 1
             {1, 1, {0, 1}, false},   // one of nine past milestone 1: just past its flag
             {1, 5, {1, 0}, false},
             {2, 0, {1, 1}, false},
             {3, 4, {2, 0}, true},  // every milestone reached
             {7, 0, {2, 0}, true},  // a stored index past a road that has since become shorter
         }) {
        bool atEnd = false;
        EXPECT_EQ(RoadStartStop(c.milestone, c.progress, road, atEnd), c.start) << c.milestone << "/" << c.progress;
        EXPECT_EQ(atEnd, c.atEnd) << c.milestone << "/" << c.progress;
    }
    EXPECT_EQ(RoadEndStop(0, 0.0f, 3), (RoadStop{-1, 0}));
    EXPECT_EQ(RoadEndStop(0, 2 / 3.0f, 3), (RoadStop{0, 0}));
    EXPECT_EQ(RoadEndStop(1, 1 / 9.0f, 3), (RoadStop{0, 1}));
    EXPECT_EQ(RoadEndStop(1, 0.5f, 3), (RoadStop{1, 0}));
    EXPECT_EQ(RoadEndStop(3, 1.0f, 3), (RoadStop{2, 0}));
}

// Past the last milestone the mascot drives to the end of the road and makes camp, and the road remembers it there.
TEST_F(CollectEvent, TheMascotMakesCampPastTheLastMilestone) {
    GoHome();
    const int all = static_cast<int>(Event().GetMilestones().size());
    for (int k = 0; k < all; ++k) Event().EventProgressMade(30, 500);
    ASSERT_EQ(Progress().milestoneUnlocked, all);
    for (int opening = 0; opening < 2; ++opening) {
        Popups().ShowItemCollectEventProgressPopup(false);
        Do("until popup ItemCollectProgressPopup\nwait 4");
        EXPECT_EQ(Event().GetNimbosLastKnownLocation().x, all);
        Do("tap #close\nuntil no popup");
    }
}

}  // namespace
}  // namespace tandix
