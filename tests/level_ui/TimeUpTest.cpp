/*
 * Covers the end of a level's time: the warnings of what will be lost, and the ways to go on by
 * video, skip-it or gold. The warnings are tested as plain lists, without a game. The popup tests
 * let a level's clock run out or open the no-moves popup directly, then follow gold, skip-its and
 * the level's state through the scripts.
 */
#include <fmt/core.h>

#include "core/audio/Sounds.h"
#include "core/session/SessionDataController.h"
#include "core/time/TimeController.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/common/LossWarning.h"
#include "level_ui/time_up/TimeUpPopup.h"
#include "level_ui/time_up/VideoContinues.h"
#include "platform/audio/Audio.h"
#include "support/LevelTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using testing::ElementsAre;

// Reduces the warnings to their texts and keeps their order, which is what the test below is
// about.
std::vector<std::string> Texts(const Stakes& stakes, LossWarning::Occasion occasion = LossWarning::Occasion::TimeUp) {
    std::vector<std::string> texts;
    for (const auto& warning : LossWarning::List(stakes, occasion)) texts.push_back(warning.text);
    return texts;
}

TEST(LossWarnings, ComeDearestFirst) {
    EXPECT_THAT(Texts({}), ElementsAre("You will lose your level progress!"));
    EXPECT_THAT(Texts({.ufo = true, .streak = 3, .collectedItems = 1}),
                ElementsAre("You will lose your UFO Bonus!", "You will lose 3 levels of Space Flight progress!",
                            "You will lose 1 collected item!"));
    // A UFO and a seasonal score share one warning, whereas a UFO, a streak and collected items
    // get one each.
    EXPECT_THAT(Texts({.ufo = true, .seasonalScore = 7, .seasonalMatchesName = "eggs"}),
                ElementsAre("You will lose your UFO Bonus and 7 eggs!"));
    // The treasure quest stands alone: the UFO is at stake as well but is not mentioned.
    EXPECT_THAT(Texts({.treasureQuest = true, .ufo = true}), ElementsAre("You will lose your Treasure Quest Streak"));
    // Saga items count only when the player quits. When time is up they fall back to the general
    // warning, the same as having nothing at stake.
    EXPECT_THAT(Texts({.sagaItems = 3}), ElementsAre("You will lose your level progress!"));
    EXPECT_THAT(Texts({.sagaItems = 3}, LossWarning::Occasion::Quit),
                ElementsAre("You will lose <color=#FFCC04>3</color> collected<br>items!"));
}

TEST(LossWarnings, OnlyTheTimeUpWarningOfASeasonalScoreHasTheEventsBackground) {
    // The stakes are taken by value, so the background can be filled in for every case. What
    // differs is then only whether the first warning makes use of it.
    const auto hasBackground = [](Stakes stakes, LossWarning::Occasion occasion) {
        stakes.seasonalBackground = "meadow";
        return !LossWarning::List(stakes, occasion).front().background.IsEmpty();
    };
    using enum LossWarning::Occasion;
    EXPECT_TRUE(hasBackground({.seasonalScore = 7}, TimeUp));
    EXPECT_TRUE(hasBackground({.ufo = true, .seasonalScore = 7}, TimeUp));
    EXPECT_FALSE(hasBackground({.seasonalScore = 7}, Quit));
    EXPECT_FALSE(hasBackground({.ufo = true}, TimeUp));
    // The treasure quest warning takes the first place from the seasonal one, and the background
    // goes with it.
    EXPECT_FALSE(hasBackground({.treasureQuest = true, .seasonalScore = 7}, TimeUp));
}

class TimeUpTest : public LevelTest {
protected:
    // Leaves one second on the clock rather than opening the popup directly, so that the level
    // itself goes through running out.
    void RunOutOfTime() {
        FindLevel()->SetCountdownSeconds(1, true);
        Do("until popup TimeUpPopup");
    }
};

TEST_F(TimeUpTest, AChallengeDoesNotPutTheUfoAtStake) {
    Enter(3);
    Controllers().SessionDataController->CurrentCrownRushTier = CrownRushTiers::Tier2;
    Popups().ShowNoMovesPopup({.IsChallenge = true});
    // The first back brings up the warning, the second closes the popup.
    Do("until popup TimeUpPopup\n back\n until text You will lose your level progress!\n back\n until no popup");

    // The same tier without the challenge flag does put the UFO at stake, which shows that the
    // flag made the difference above.
    Popups().ShowNoMovesPopup({});
    Do("until popup TimeUpPopup\n back\n until text You will lose your UFO Bonus!");
}

TEST_F(TimeUpTest, VideoContinuesAreLimitedByLevelGoldAndDay) {
    Configure("time_up_RV_limits",
              json::Parse(R"({"freeDailyLimit": 2, "freeLevelLimit": 1, "freeCoinLimit": 500})").value());
    // A challenge counts against its own limits, here none.
    Configure("daily_challenge", json::Parse(R"({"unlockLevel": 15})").value());
    ReachMenu();
    Do("give gold 501");
    // The gold limit is inclusive: 501 is too much, 500 still gets the offer.
    EXPECT_FALSE(VideoContinues::IsOffered(false, 1));
    Do("give gold 500");
    EXPECT_TRUE(VideoContinues::IsOffered(false, 1));
    // A second continue in the same level is over the level limit of 1, though the day's limit of
    // 2 is not yet used.
    EXPECT_FALSE(VideoContinues::IsOffered(false, 2));
    EXPECT_FALSE(VideoContinues::IsOffered(true, 1));

    VideoContinues::CountOne(false);
    VideoContinues::CountOne(false);
    EXPECT_FALSE(VideoContinues::IsOffered(false, 1));
    // Skips to the next UTC midnight, when the day's count starts afresh. At 01:00 the remainder
    // is 3600, which leaves 82800 seconds to skip.
    Do(fmt::format("skip {}", SecondsPerDay - Controllers().TimeController->GetServerUTCTimestamp() % SecondsPerDay));
    EXPECT_TRUE(VideoContinues::IsOffered(false, 1));
}

TEST_F(TimeUpTest, ASkipItContinuesInPlaceOfTheVideo) {
    Configure("skip_its_config", json::Parse(R"({"enabled": true})").value());
    Enter(3);
    Player().SetSkipIts(2);
    Player().SetSkipItLocations({.LevelEnd = true});
    Do("ads ok");
    RunOutOfTime();
    // The 60 seconds are expected right after the tap, while the popup is still closing.
    Do("until button #continue-video\n tap #continue-video\n expect /level/seconds 60\n until no popup");
    EXPECT_EQ(Player().GetSkipIts(), 1);
    EXPECT_EQ(FindLevel()->CurrentState, GameStates::InGame);
}

// A video closed early leaves its opening time behind; a skip-it spent a moment later still buys what it pays for.
TEST_F(TimeUpTest, ASkipItPaysInFullSoonAfterAVideoWasClosedEarly) {
    Configure("skip_its_config", json::Parse(R"({"enabled": true})").value());
    Configure("time_up_RV_limits", json::Parse(R"({"freeDailyLimit": 2, "freeLevelLimit": 2})").value());
    Enter(12);
    Do("give gold 5\n ads ok\n wait 20");
    Player().SetSkipIts(3);
    RunOutOfTime();
    // The video is closed after a second, before its reward, so the gold must still be 5.
    Do("wait 1\n tap #free-gold\n wait 1\n tap #close\n wait 1");
    ASSERT_EQ(Player().GetGold(), 5);

    // The switch to skip-its makes the same button pay at once: one skip-it goes from 3 to 2 and
    // the gold rises by 10.
    Do("tap #use-skip-its\n until button #free-gold\n tap #free-gold\n wait 1");
    EXPECT_EQ(Player().GetSkipIts(), 2);
    EXPECT_EQ(Player().GetGold(), 15);

    Do("tap #continue-video\n until no popup");
    EXPECT_EQ(Player().GetSkipIts(), 1);
    EXPECT_EQ(FindLevel()->CurrentState, GameStates::InGame);
}

TEST_F(TimeUpTest, APlayerShortOfGoldComesBackFromTheStoreAndCanEarnTheRest) {
    Enter(12);
    // Five short of the 100 that a continue costs. The 10 from the video make 105, which leaves 5
    // at the end.
    Do("give gold 95\n ads ok\n wait 20");
    RunOutOfTime();
    Do("tap #continue-gold\n until popup StorePage\n wait 1\n tap #close\n until popup TimeUpPopup");

    const int allowance = Player().GetRewardedVideoRemainingLimit();
    // The record has the gold while the video is still open; the counter follows only after the
    // video is closed.
    Do("wait 1\n tap #free-gold\n wait 8\n expect /user/Gold 105\n tap #close");
    EXPECT_TRUE(Shows("95")) << "the coins wait for the video to go";
    Do("until text 105");
    EXPECT_EQ(Player().GetRewardedVideoRemainingLimit(), allowance - 1);

    Do("tap #continue-gold\n until no popup");
    EXPECT_EQ(Player().GetGold(), 5);
    EXPECT_EQ(FindLevel()->CurrentState, GameStates::InGame);
}

TEST_F(TimeUpTest, WithNoVideoLeftTheFreeGoldPanelShowsOnlyTheWait) {
    Enter(12);
    Do("give gold 5");
    Player().SetRewardedVideoRemainingLimit(0);
    RunOutOfTime();
    Do("wait 1");
    // The button must not turn up at all, so the script is expected to fail.
    EXPECT_FALSE(Try("until button #free-gold"));
    EXPECT_FALSE(Shows("More in"));
    EXPECT_FALSE(Shows("left today"));
    EXPECT_TRUE(Shows("+10"));
}

TEST_F(TimeUpTest, GoldFliesInSilentlyATenthOfASecondAfterTheGainAndTheWarningGoesAsThePopupHides) {
    Enter(12);
    Do("give gold 5");
    RunOutOfTime();
    Do("wait 1");
    // The reference is good only while this popup lives, so the counter is read before the back
    // key closes it.
    const GoldCounter& bar = *Popups().GetCurrentActivePopup()->GetNode().FindInChildren<GoldCounter>();
    Audio::ClearHistory();
    Player().AddGold(12, "none");
    Do("wait 1.07");
    // The coins land one after another: nothing at 1.07 seconds, 2 of the 12 by 1.12, and all of
    // them a second later, 5 + 12 = 17.
    EXPECT_EQ(bar.ShownAmount(), 5) << "no coin has landed yet";
    Do("wait 0.05");
    EXPECT_EQ(bar.ShownAmount(), 7);
    Do("wait 1");
    EXPECT_EQ(bar.ShownAmount(), 17);
    for (const PlayedSound& sound : Audio::History()) EXPECT_NE(sound.clip, Sounds::Coin);

    // The wait after the second back is too short for the popup to finish hiding, so the warning
    // must go at the start of it.
    Do("back\n until text You will lose your level progress!\n back\n wait 0.05");
    EXPECT_FALSE(Shows("You will lose your level progress!"));
}

}  // namespace

}  // namespace tandix
