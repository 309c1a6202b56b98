/*
 * Plays the bonus screen and the level progress bar through scripted taps and waits, then checks
 * gold, opacity and score on the objects themselves.
 */
#include <fmt/core.h>

#include "level_ui/progress/LevelProgressBarUI.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "support/LevelTest.h"

namespace tandix {
namespace {

using BonusTest = LevelTest;

TEST_F(BonusTest, VideosRefillTheHammersAndEveryChestPaysWhatItShows) {
    Do("open BonusUI");
    const int gold = Player().GetGold();
    for (int chest = 1; chest <= 9; ++chest) {
        Do(fmt::format("until button #chest-{0}\n tap #chest-{0}", chest));
        // The hammers are spent after the third and the sixth chest, so the offer has to be taken
        // there before chest 4 or 7 can be tapped.
        if (chest == 3 || chest == 6) Do("until text NO THANKS\n tap #more-hammers\n wait 6\n tap #close");
    }
    EXPECT_EQ(Player().GetGold(), gold + 4500);
    Do("tap NEXT");
    EXPECT_FALSE(Shows("Hammer Bonus"));
}

TEST_F(BonusTest, TheDeclineButtonStandsAtOnceAndOnlyItsWordsFadeIn) {
    Do("open BonusUI");
    for (int chest = 1; chest <= 3; ++chest) Do(fmt::format("until button #chest-{0}\n tap #chest-{0}", chest));
    Do("until button #decline");
    auto& decline = *Scenes::Root().FindNode("decline")->Find<ButtonWidget>();
    EXPECT_EQ(decline.Alpha(), 1);
    // Read as soon as the button is up, while the fade is near its start; 1.1 seconds later the
    // words must be fully opaque.
    EXPECT_LT(decline.CaptionLabel().Alpha(), 0.2f);
    Do("wait 1.1");
    EXPECT_EQ(decline.CaptionLabel().Alpha(), 1);
}

using ProgressBarTest = GameTest;

TEST_F(ProgressBarTest, TheLevelBarStopsOnceItIsFull) {
    Do("open LevelProgressBarUI\n until text %62");
    LevelProgressBarUI& bar = *Scenes::Root().FindInChildren<LevelProgressBarUI>();
    EXPECT_EQ(bar.CurrentScore(), 31);  // half a point a percent
    bar.SetTargetProgress(45);
    Do("until text %100");
    EXPECT_FALSE(bar.IsRunning());
    // At half a point a percent, 100 percent is 50 points.
    EXPECT_EQ(bar.CurrentScore(), 50);
}

}  // namespace

}  // namespace tandix
