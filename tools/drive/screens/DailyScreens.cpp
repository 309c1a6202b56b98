// The daily features' screens: the login reward three days into its cycle, the lucky wheel, the daily challenges
// with a month under way and trophies won, and the quests' chests on the home page.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/Calendar.h"
#include "drive/Screens.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengePopUpArgs.h"
#include "liveops/daily_challenge/TrophyController.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/quests/CollectStarQuestUI.h"
#include "liveops/quests/ReachLevelQuestUI.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/ChallengeRecords.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// A player past the unlock level, this month well under way and three earlier months on the shelf.
void PlayChallengeMonths(Driver& driver) {
    driver.Do("give level 20");
    const DateTime today = DailyChallengeController::Today();
    MonthChallengeRecord month{.month = today.month, .year = today.year, .nextDifficulty = 4};
    for (int day = 1; day < today.day; ++day) {
        const bool isWon = day % 4 != 0;
        month.dailyRecords.push_back(
            {.day = day,
             .status = isWon ? DailyChallengeCompletion::Completed : DailyChallengeCompletion::None,
             .difficulty = 3,
             .attempts = isWon ? 1 : 2});
    }
    if (!month.dailyRecords.empty()) month.dailyRecords.back().status = DailyChallengeCompletion::SameDayCompleted;
    Player().SetMonthlyChallengeRecords({month});
    std::vector<TrophyRecord> trophies;
    DateTime earlier = today;
    for (const int wins : {12, 31, 6}) {
        earlier = AddDays(DateTime{earlier.year, earlier.month, 1}, -1);
        trophies.push_back({.month = earlier.month,
                            .year = earlier.year,
                            .completionCount = std::min(wins, DaysInMonth(earlier.year, earlier.month))});
    }
    Player().SetTrophyRecords(trophies);
    Controllers().TrophyController->UpdateTrophyCounts();
    Controllers().DailyChallengeController->lastSelectedDate = {};
    driver.Do("tap #tab-daily");
    driver.Do("wait 1");
}

/// The level chest ready, and the stars of a level flying into the star chest's counter.
void ShowQuestChests(Driver&) {
    Player().SetUserLevel(10);
    Player().SetReachLevelQuest({.requiredLevel = 10});
    Player().SetCollectStarQuest({.requiredStarAmount = 1000, .currentStarAmount = 437});
    Scenes::Root().FindInChildren<ReachLevelQuestUI>()->Arrange();
    // Late enough to be in flight when the sample has settled.
    CollectStarQuestUI& stars = *Scenes::Root().FindInChildren<CollectStarQuestUI>();
    stars.After(1.1f, [&stars] { stars.FlyIn(37); });
}

const Screens DailyScreens{
    {"DailyRewardPopup", Stage::Menu,
     [](Driver& driver) {
         Player().SetDailyRewardLastClaimDayIndex(3);
         Controllers().DailyRewardController->ShowDailyRewardPopup(4);
         driver.Do("wait 1.5");
     }},
    {"DailyChallengePopup", Stage::Menu,
     [](Driver& driver) {
         Popups().ShowDailyChallengePopup({});
         driver.Do("wait 1");
     }},
    {"CalendarTabUI", Stage::Menu, PlayChallengeMonths},
    {"TrophyTabUI", Stage::Menu,
     [](Driver& driver) {
         PlayChallengeMonths(driver);
         driver.Do("tap #trophies");
         driver.Do("wait 0.5");
     }},
    {"ReachLevelQuestUI", Stage::Menu, ShowQuestChests},
    {"CollectStarQuestUI", Stage::Menu, ShowQuestChests},
    {"WheelOfFortunePopup", Stage::Menu,
     [](Driver& driver) {
         Controllers().WheelOfFortuneController->ShowWheelOfFortunePopup();
         driver.Do("wait 1");
     }},
};

}  // namespace
}  // namespace tandix
