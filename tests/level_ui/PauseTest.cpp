/*
 * Follows the ways out of a paused level, by continuing, replaying, going home or visiting the
 * store, and checks lives, gold, the clock and the pause state at the end of them. The timeout
 * report is tested here too: its outlook as a plain function, its discount and its UFO offer in a
 * running level. Tests that need an event level set a flag on the session after entering an
 * ordinary one, and clear it again themselves.
 */
#include "core/audio/Sounds.h"
#include "core/session/SessionDataController.h"
#include "gameplay/match/PairMatchController.h"
#include "level_ui/boosters/BoosterButton.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/eye_break/TimeoutReportPopup.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "support/LevelTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

using PauseTest = LevelTest;

TEST_F(PauseTest, RetryOnTheEventPausePopupClosesIt) {
    GamePlaySceneController& scene = Enter(3);
    Controllers().SessionDataController->IsEventLevel = true;
    Do("tap #pause\n until popup EventPausePopup");
    // The flag is needed only to make the pause button open the event popup. It is cleared before
    // the replay, which then runs as an ordinary level.
    Controllers().SessionDataController->IsEventLevel = false;
    Do("tap #replay\n until popup QuitGameConfirmPopup\n tap #quit\n wait 2\n expect /popup null");
    EXPECT_EQ(Lives(), 3);
    EXPECT_FALSE(scene.IsGamePaused());
}

TEST_F(PauseTest, TheEventPausePopupResumesWithoutAClick) {
    GamePlaySceneController& scene = Enter(3);
    Controllers().SessionDataController->IsEventLevel = true;
    for (const char* button : {"#continue", "#close"}) {
        // The sounds command just before the tap sets apart what the opening played, the press on
        // pause included, so that the one after it judges the resume.
        Do(std::string("tap #pause\n until popup EventPausePopup\n sounds\n tap ") + button + "\n wait 1");
        const json::Value sounds = Do("sounds")["sounds"];
        for (size_t i = 0; i < sounds.Size(); ++i) EXPECT_NE(sounds.At(i)["clip"], Sounds::Button) << button;
        EXPECT_FALSE(scene.IsGamePaused()) << button;
    }
    Controllers().SessionDataController->IsEventLevel = false;
}

TEST_F(PauseTest, TheClockCannotRunOutOnTheWayToAReplay) {
    // With 3 seconds left, the 5 seconds spent on the power-up popup would use up the clock if it
    // still ran, and a popup would then stand where none is expected.
    Enter(3).SetCountdownSeconds(3, true);
    Do("tap #pause\n until popup PauseGamePopup\n tap #replay\n until popup QuitGameConfirmPopup\n tap #quit");
    Do("until popup PreLevelPowerUpPopup\n wait 5\n tap #play\n wait 2\n expect /popup null\n expect /level/inPlay "
       "true");
    EXPECT_FALSE(FindLevel()->IsGamePaused());
}

TEST_F(PauseTest, AReplayWithoutALifeEndsAtHome) {
    Enter(3);
    Do("give lives 0\n tap #pause\n until popup PauseGamePopup\n tap #replay\n until popup QuitGameConfirmPopup");
    Do("tap #quit\n until popup LifePopup\n tap #close\n until scene MenuScene");
    // Leaving from a paused level must bring time back to its normal speed, or the menu would
    // inherit the pause.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, ThePopupComesBackWholeFromTheStore) {
    GamePlaySceneController& scene = Enter(5);
    // A hint costs 150 gold: 149 leads to the store, while 150 after the return buys it and leaves
    // 0.
    Do("give gold 149\n tap #pause\n until popup PauseGamePopup\n tap #buy-hint\n until popup StorePage\n wait 1");
    Do("give gold 150\n tap #close\n until popup PauseGamePopup\n tap #buy-hint\n until text 6");
    EXPECT_EQ(Player().GetGold(), 0);
    // Neither the visit to the store nor the purchase may resume the level; the pause popup is
    // still in charge.
    EXPECT_TRUE(scene.IsGamePaused());
    Do("tap #home\n until popup QuitGameConfirmPopup\n tap #quit\n until scene MenuScene");
}

TEST_F(PauseTest, ABoosterTheRecordLacksCountsZeroAndStaysLacking) {
    Enter(5);
    // The list leaves out the hint on purpose, as it is the booster whose button is read below.
    std::vector<PowerUpDTO> boosters;
    for (const PowerUpTypes type : {PowerUpTypes::FreezeTime, PowerUpTypes::Magnet, PowerUpTypes::ExtraTime})
        boosters.push_back({.powerUpType = type, .powerUpAmount = 7});
    Player().SetPowerUpList(boosters);
    // Taken after the list is set, so that it already holds that change and any later difference
    // comes from opening the popup.
    const std::vector<PowerUpDTO> delta = Player().GetPowerUpListDelta();

    Do("give gold 1000\n tap #pause\n until popup PauseGamePopup\n wait 1");
    std::vector<std::string> hintTexts;
    for (const BoosterButton* booster :
         Popups().GetCurrentActivePopup()->GetNode().FindAllInChildren<BoosterButton>()) {
        if (booster->GetPowerUpType() != PowerUpTypes::Hint) continue;
        for (const LabelWidget* label : booster->GetNode().FindAllInChildren<LabelWidget>())
            hintTexts.push_back(label->Text());
    }
    // A button has several labels, so it is enough that one of them reads 0.
    EXPECT_THAT(hintTexts, testing::Contains("0"));
    // Showing a zero must not add a hint entry to the record or to its delta.
    EXPECT_EQ(Player().GetPowerUpList(), boosters);
    EXPECT_EQ(Player().GetPowerUpListDelta(), delta);
}

TEST(TimeoutReport, TheOutlookWeighsPairsAgainstSeconds) {
    using enum TimeoutReportPopup::Outlook;
    // The first number is the pairs left, the second the seconds. That is 4 seconds a pair for
    // winning, 2.5 for the middle and 1.5 for losing.
    EXPECT_EQ(TimeoutReportPopup::GetOutlook(10, 40), Winning);
    EXPECT_EQ(TimeoutReportPopup::GetOutlook(12, 30), Middle);
    EXPECT_EQ(TimeoutReportPopup::GetOutlook(20, 30), Losing);
    EXPECT_EQ(TimeoutReportPopup::GetOutlook(1, 0), Losing);
    // With no pairs left the outlook is winning even at zero seconds, so this case must not fall
    // under the rule for a clock that has run out.
    EXPECT_EQ(TimeoutReportPopup::GetOutlook(0, 0), Winning);
}

using TimeoutReportTest = LevelTest;

TEST_F(TimeoutReportTest, TheDiscountIsOfferedOnlyOnce) {
    GamePlaySceneController& scene = Enter(3);
    Player().IncrementLevelAttempts();
    int offers = 0;
    for (int report = 0; report < 30; ++report) {
        Popups().ShowTimeoutReportPopup({.GamePlaySceneController = scene});
        Do("until popup TimeoutReportPopup");
        // Adds 1 for a report that shows the discount and 0 otherwise. The sum must be exactly 1,
        // so an offer that never comes fails as well.
        offers += Shows("50% OFF");
        Popups().CloseActivePopupImmediate();
    }
    EXPECT_EQ(offers, 1);
}

TEST_F(TimeoutReportTest, ABoughtUfoOutlastsTheRemoveAdsOfferAndFliesBeforePlayResumes) {
    Configure("ad_block_config", json::Value());
    GamePlaySceneController& scene = Enter(4);
    const int gold = Player().GetGold();
    const int pairs = scene.PairMatchController->GetRemainingMatchCount();
    scene.SetCountdownOnHold(true);
    // Both discount fields are given, so the price is settled at 25, half of the 50 in the next
    // test, and does not depend on the popup's own check.
    Popups().ShowTimeoutReportPopup(
        {.GamePlaySceneController = scene, .DiscountChecked = true, .DiscountOffered = true});
    // The purchase is made before the detour, so the report that returns after the remove-ads
    // popup must still know of it.
    Do("until popup TimeoutReportPopup\n tap #buy-ufo\n tap #remove-ads\n until popup RemoveAdsPopup\n tap #close");
    // The wait leaves time for the UFO to fly and take pairs away before they are counted.
    Do("until popup TimeoutReportPopup\n tap #continue\n wait 8");

    EXPECT_EQ(Player().GetGold(), gold - 25);
    EXPECT_LT(scene.PairMatchController->GetRemainingMatchCount(), pairs);
    EXPECT_FALSE(scene.IsCountdownOnHold());
}

// Until play resumes the UFO is only promised: a game that ends before then has not paid for it.
TEST_F(TimeoutReportTest, AUfoIsPaidForOnlyWhenItFlies) {
    GamePlaySceneController& scene = Enter(4);
    const int gold = Player().GetGold();
    scene.SetCountdownOnHold(true);
    Popups().ShowTimeoutReportPopup({.GamePlaySceneController = scene, .DiscountChecked = true});
    Do("until popup TimeoutReportPopup\n tap #buy-ufo\n wait 1");
    // The counter already shows the price as taken, although the gold in the record is not yet
    // spent.
    EXPECT_TRUE(Shows(std::to_string(gold - 50)));
    Do("pause\n wait 1");
    // Starting again before play has resumed drops the promise, so the player has the full amount
    // back.
    NewGame();
    Do("until scene MenuScene");
    EXPECT_EQ(Player().GetGold(), gold);
}

}  // namespace

}  // namespace tandix
