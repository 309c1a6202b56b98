/*
 * Plays the popups that follow a win or a loss in a running game and checks what they pay, show
 * and lead to. The fixture tests enter a level or the menu, open a popup through the popup
 * controller or finish the level, then run scripts of taps and waits. Payments are read from the
 * recorded claims or from the player record, looks and sounds from the game's state and the audio
 * history. Since the scripts run on the game's clock, the waits are part of what is tested: a
 * check placed before or after one proves a different thing.
 */
#include <fmt/core.h>

#include "ads/rewarded/VideoWatcher.h"
#include "core/audio/AudioController.h"
#include "core/session/SessionDataController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/scene/PackRewardUI.h"
#include "level_ui/level_end/InfinityLevelEndPopup.h"
#include "level_ui/level_end/LevelEndPopup.h"
#include "level_ui/level_end/LevelEndRewardPopup.h"
#include "level_ui/level_end/PackProgress.h"
#include "level_ui/level_end/StarPopup.h"
#include "platform/audio/Audio.h"
#include "platform/ui/widgets/ModelWidget.h"
#include "ranking/pro_pass/ProPassController.h"
#include "support/LevelTest.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

TEST(StarMultiplier, FollowsTheBandsWhoseLowerEdgesAreExclusive) {
    // A value on an edge belongs to the band below it: 555.1 pays 2 but 555 already 3, and -141.9
    // pays 5 but -142 only 4. The second number is for an ordinary level, the third for a daily
    // challenge. Positions beyond the outer edges, such as 630 and -630, stay at the lowest pay.
    const std::tuple<float, int, int> cases[] = {{630, 2, 3},  {555.1f, 2, 3},  {555, 3, 5},  {368, 4, 7},
                                                 {138, 5, 9},  {-141.9f, 5, 9}, {-142, 4, 7}, {-372, 3, 5},
                                                 {-555, 2, 3}, {-630, 2, 3}};
    for (const auto& [x, normal, daily] : cases) {
        EXPECT_EQ(StarPopup::GetMultiplier(x, false), normal) << x;
        EXPECT_EQ(StarPopup::GetMultiplier(x, true), daily) << x;
    }
}

class StarPopupTest : public LevelTest {
protected:
    /// Returns as the indicator crosses the middle.
    void Open() {
        // OnClaim receives the multiplier, not a star total. The 40 stars at a multiplier of 5
        // make the 200 that the scripts wait for.
        Popups().ShowStarPopup(
            {.StarCount = 40, .OnClaim = {Unowned, [this](int multiplier) { claims.push_back(multiplier); }}});
        // The tests that expect 5 rest on this wait: a tap at another moment could find the
        // indicator in a lower band.
        Do("wait 0.34");
    }

    // Waits for the video to be loaded, so that a tap on the multiplied claim cannot come before
    // it is ready.
    void LoadVideo() {
        Do("ads ok");
        Game().WaitUntil("a video", VideoWatcher::IsLoaded);
    }

    // One entry for each call of OnClaim, so comparing the whole list catches a second payment as
    // well as a wrong multiplier.
    std::vector<int> claims;
};

TEST_F(StarPopupTest, ASkipItPaysOnceWhateverIsPressedWhileTheStarsFly) {
    Configure("skip_its_config", json::Parse(R"({"enabled": true})").value());
    Enter(3);
    Player().SetSkipIts(5);
    Player().SetSkipItLocations({.StarMultiplierPopup = true});
    // A video is ready too, so being paid at once after the tap shows that the skip-it is taken in
    // its place.
    LoadVideo();
    Open();
    Do("tap #claim-multiplied");
    EXPECT_THAT(claims, testing::ElementsAre(5)) << "paid before the stars fly, so that closing the game keeps them";
    Do("expect /popup \"StarPopup\"");

    // Try lets the script go on whether the tap is refused or has no effect; what counts is that
    // the claims below do not grow.
    Try("tap #claim-multiplied");
    Try("tap #claim");
    Do("back\n until text 200\n until no popup");
    EXPECT_THAT(claims, testing::ElementsAre(5));
    EXPECT_EQ(Player().GetSkipIts(), 4);
}

TEST_F(StarPopupTest, AVideoClosedEarlyGivesTheChoiceBack) {
    Enter(3);
    LoadVideo();
    Open();
    Do("tap #claim-multiplied\n wait 1\n tap #close\n wait 2");
    EXPECT_THAT(claims, testing::IsEmpty());

    // Leaving with the back key counts as the plain claim, so the stars are paid once with a
    // multiplier of 1 and are not lost.
    Do("back\n until no popup");
    EXPECT_THAT(claims, testing::ElementsAre(1));
}

// The stars are due the moment the video reports its reward: a game closed before the ad is, keeps them.
TEST_F(StarPopupTest, AVideoPaysOnItsRewardAndNotAgainWhenItCloses) {
    Enter(3);
    LoadVideo();
    Open();
    Do("tap #claim-multiplied\n until text Reward earned!");
    EXPECT_THAT(claims, testing::ElementsAre(5));

    Do("tap #close\n until text 200\n until no popup");
    EXPECT_THAT(claims, testing::ElementsAre(5));
}

// Without a video the button keeps its caption and dimmed icon beside the spinner; the popup itself makes no sound.
TEST_F(StarPopupTest, WaitingForAVideoKeepsTheCaption) {
    Enter(3);
    Do("ads noload");
    // Cleared before the popup opens, so that sounds from entering the level are not held against
    // it.
    Audio::ClearHistory();
    Open();
    // The indicator has moved on from the middle by now, so the caption is compared only up to the
    // x and not with a number.
    Do("wait 1\n tap #claim-multiplied\n wait 0.1");
    for (const json::Value& button : State("/buttons").Items()) {
        if (button["name"].AsText() != "claim-multiplied") continue;
        EXPECT_THAT(button["text"].AsText(), testing::StartsWith("Claim x"));
        EXPECT_FALSE(button["enabled"].AsBool());
    }
    for (const PlayedSound& sound : Audio::History()) EXPECT_NE(sound.clip, Sounds::Reward);
}

TEST_F(StarPopupTest, AProPassNeedsNoVideoAndHasNoPlainClaim) {
    Enter(3);
    // The token is the only thing set up here. No video is loaded and no skip-its are given, so
    // the payment of 5 can come from neither.
    Player().SetTokensAvailable(1);

    Open();
    EXPECT_FALSE(Try("tap #claim"));
    Do("tap #claim-multiplied");
    EXPECT_THAT(claims, testing::ElementsAre(5));
    EXPECT_EQ(Controllers().ProPassController->GetProBadgeUses(), 1);
    Do("until no popup");
    EXPECT_THAT(claims, testing::ElementsAre(5));
}

using LevelEndTest = LevelTest;

// The win has stored its step; the popup shows it being taken from where it stood, and books nothing itself.
TEST_F(LevelEndTest, PackProgressIsShownRisingFromBeforeTheWin) {
    Enter(3);
    Player().SetLastEarnedPairMatchPack(PairMatchPacks::Pack20);
    Player().SetPairMatchPackLevelProgress(2);
    // The percentages are worked out from the pack's own offset. With an offset of 3 the script
    // would wait for %33 and then %67, the steps from 1 to 2 wins.
    const int offset = PackProgress::OfNextWin().levelOffset;

    Popups().ShowLevelSuccessRewardPopup(
        {.Level = 10, .ShouldIncreaseRewardProgress = true, .PackProgressBeforeWin = 1});
    Do(fmt::format("until text %{}\n until text %{}", RoundToInt(100.0 / offset), RoundToInt(200.0 / offset)));
    // The stored progress was already 2 before the popup opened; 3 here would mean that the win
    // was counted twice.
    EXPECT_EQ(Player().GetPairMatchPackLevelProgress(), 2);
}

// Keeps the clips that were played on no named channel, in the order of the history.
std::vector<std::string> OwnSounds() {
    std::vector<std::string> clips;
    for (const PlayedSound& sound : Audio::History()) {
        if (sound.channel.empty()) clips.push_back(sound.clip);
    }
    return clips;
}

// A win's popup only stands and brings its panels in: its stars are lit already, and the fill ends without a bump.
TEST_F(LevelEndTest, TheWinPopupsOpenWithoutSoundsOfTheirOwn) {
    Enter(3);
    Player().SetLastEarnedPairMatchPack(PairMatchPacks::Pack20);
    Player().SetPairMatchPackLevelProgress(2);
    Audio::ClearHistory();
    Popups().ShowLevelSuccessPopup({.Level = 10, .LevelEndPopupType = LevelEndPopupType::LevelSuccess});
    Do("until popup LevelEndPopup\n wait 2");
    EXPECT_THAT(OwnSounds(), testing::IsEmpty());
    // The history is not cleared between the two popups, so the second check also covers the
    // closing of the first.
    Popups().CloseActivePopupImmediate();

    // With 1 before the win and 2 stored the bar has a step to fill, so a sound made by the
    // filling would be caught.
    Popups().ShowLevelSuccessRewardPopup(
        {.Level = 10, .ShouldIncreaseRewardProgress = true, .PackProgressBeforeWin = 1});
    Do("until popup LevelEndRewardPopup\n wait 2");
    EXPECT_THAT(OwnSounds(), testing::IsEmpty());
}

// The remove-ads offer leaves at once with the panels, rather than fading out with the dialog.
TEST_F(LevelEndTest, TheRemoveAdsButtonGoesAsThePopupStartsToHide) {
    Enter(3);
    Popups().ShowLevelFailedPopup({});
    Do("until popup LevelEndPopup\n wait 1");
    EXPECT_TRUE(Shows("Remove Ads"));
    // The wait is far shorter than a fade, so an alpha of exactly 0 means that the text went at
    // once. A text no longer listed passes as well.
    Do("tap #home\n wait 0.02");
    for (const json::Value& look : State("/textLooks").Items()) {
        if (look["text"].AsText() == "Remove Ads") EXPECT_EQ(look["alpha"].AsFloat(), 0);
    }
}

// The items of a new pack stand as the catalogue poses them.
TEST_F(LevelEndTest, ThePackPreviewHoldsItsItemsStill) {
    GamePlaySceneController& scene = Enter(3);
    scene.PackRewardUI->ShowPackRewardUI(PackProgress::OfWin(PairMatchPacks::Pack20, 0), {});
    Do("until text Claim");
    // Describes an item's rotation by where it turns the x axis, which gives plain vectors to
    // compare. The items live on the stage inside a model widget, hence the search in two steps.
    const auto poses = [&scene] {
        std::vector<Vec3> facings;
        for (ModelWidget* view : scene.PackRewardUI->GetNode().FindAllInChildren<ModelWidget>()) {
            for (PairMatchItem* item : view->Stage().FindAllInChildren<PairMatchItem>())
                facings.push_back(item->GetNode().Rotation() * Vec3(1, 0, 0));
        }
        return facings;
    };
    const std::vector<Vec3> before = poses();
    // Without this check an empty preview would pass, as the loop below would have nothing to
    // compare.
    ASSERT_FALSE(before.empty());
    Do("wait 0.7");
    const std::vector<Vec3> after = poses();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(glm::length(after[i] - before[i]), 1e-4f) << i;
}

TEST_F(LevelEndTest, EveryFifthLevelLeadsOnlyToTheMenu) {
    Enter(3);
    // At level 9 there is no home button, back is ignored and next leads to the menu. At level 10
    // the countdown test below goes on to another level instead.
    Popups().ShowLevelSuccessPopup({.Level = 9, .LevelEndPopupType = LevelEndPopupType::LevelSuccess});
    Do("until popup LevelEndPopup\n back\n wait 1\n expect /popup \"LevelEndPopup\"");
    EXPECT_FALSE(Try("tap #home"));
    Do("tap #next\n until scene MenuScene");
}

// The streak panel starts from the tier the level was played at and counts up to the one the win gave.
TEST_F(LevelEndTest, TheUfoPanelCountsUpToTheTierOfTheWin) {
    Enter(30);
    // The session holds the tier the level was played at and the player record the one after the
    // win. The panel needs both to count from 1/3 to 2/3.
    Controllers().SessionDataController->CurrentCrownRushTier = CrownRushTiers::Tier1;
    Player().SetCrownRushTier(CrownRushTiers::Tier2);
    Popups().ShowLevelSuccessPopup({.Level = 31, .LevelEndPopupType = LevelEndPopupType::LevelSuccess});
    Do("until popup LevelEndPopup\n wait 0.3");
    EXPECT_TRUE(Shows("1/3"));
    // Still 1/3 after 0.8 seconds in all: the old count must stand long enough to be read before
    // it rises.
    Do("wait 0.5");
    EXPECT_TRUE(Shows("1/3"));
    Do("until text 2/3");
}

TEST_F(LevelEndTest, TheBackKeyCannotStrandThePlayerBetweenTwoLevels) {
    Enter(3);
    Popups().ShowLevelSuccessRewardPopup({.Level = 10});
    // The back key must leave the power-up popup standing, or the tap on play a second later would
    // find no button.
    Do("until popup LevelEndRewardPopup\n tap #next\n until popup PreLevelPowerUpPopup\n back\n wait 1\n tap #play");
}

// The gold comes with the win, which also closes the challenge: a game closed before its popup has it all the same.
TEST_F(LevelEndTest, AChallengePaysItsGoldOnceWithTheWinAndLeavesThePacksAlone) {
    Configure("daily_challenge", json::Parse(R"({"unlockLevel": 15, "challengeCoinRewards": 25})").value());
    ReachMenu();
    // Chosen before the level is entered, so that the level is played as the challenge of March 5,
    // the date the script waits for.
    Controllers().SessionDataController->SelectedDailyChallenge = {2026, 3, 5};
    GamePlaySceneController& scene = Enter(3);
    const int gold = Player().GetGold();
    scene.FinishGame(true);
    // Checked before any script runs, so the 25 gold must come from FinishGame itself and not from
    // a popup.
    EXPECT_EQ(Player().GetGold(), gold + 25);

    Do("until popup StarPopup\n tap #claim");
    Do("until text March 5\n until popup LevelEndRewardPopup\n tap #calendar\n until scene MenuScene");
    EXPECT_EQ(Player().GetGold(), gold + 25);
    EXPECT_EQ(Player().GetPairMatchPackLevelProgress(), 0);
}

TEST_F(LevelEndTest, ARetryWithoutLivesGoesThroughTheLifePopupAndThenHome) {
    Enter(3);
    Do("give lives 0");
    Popups().ShowLevelFailedPopup({});
    Do("until popup LevelEndPopup\n tap #remove-ads\n wait 1\n tap #close\n until popup LevelEndPopup");
    // With no lives the retry leads to the life popup, and closing that goes to the menu rather
    // than back to the failed level.
    Do("tap #retry\n until popup LifePopup\n tap #close\n until scene MenuScene");
}

TEST_F(LevelEndTest, TheOtherGameIsAdvertisedFromItsLevelOn) {
    Configure("cross_promotion_config_level_end",
              json::Parse(R"({"shouldShowCrossPromotionVideo": true, "minLevelToShow": 11})").value());
    Enter(3);
    // The minimum is inclusive: 10 shows nothing, 11 shows the video. The lower level goes first,
    // so an event logged for 11 cannot be taken for one of 10.
    for (const int level : {10, 11}) {
        Popups().ShowLevelSuccessRewardPopup({.Level = level});
        Do("until popup LevelEndRewardPopup\n wait 1\n expect /clipped []");
        const std::string events = json::Write(Do("events"));
        EXPECT_EQ(events.find("cross_promo_show_level_end") != std::string::npos, level == 11);
        EXPECT_EQ(Try("tap #cross-promotion"), level == 11);
        Popups().CloseActivePopupImmediate();
    }
}

TEST_F(LevelEndTest, TheCountdownMovesOnToTheNextLevel) {
    Enter(3);
    Popups().ShowLevelSuccessPopup({.Level = 10, .LevelEndPopupType = LevelEndPopupType::LevelSuccess});
    // The cast relies on the popup just shown being the active one already, before any time has
    // passed.
    static_cast<LevelEndPopup*>(Popups().GetCurrentActivePopup())->StartNextLevelCountdownCoroutine();
    // The life goes with the start of the next level, not with the countdown: there are 4 after
    // 4.5 seconds, and 3 once the popup has gone.
    Do("wait 4.5\n expect /lives 4\n wait 3\n expect /popup null\n expect /lives 3");
}

TEST_F(LevelEndTest, TheEndlessResultComesBackFromTheLeaderboard) {
    Enter(3);
    Popups().ShowInfinityLevelEndPopup({.Score = 1240});
    Do("until popup InfinityLevelEndPopup\n tap #leaderboard\n wait 1\n back\n until text 1240");
}

}  // namespace

}  // namespace tandix
