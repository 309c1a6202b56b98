/*
 * Registers named samples of the in-level HUD, popups and progress bars, each with the stage it
 * starts from and a function that brings the view up. The functions either send the driver text
 * commands, such as taps and waits, or call popups and controllers directly with sample arguments.
 * Samples that start at the menu but need a running level enter one through EnterLateLevel, and
 * views that no scene holds go on a canvas of their own through ShowAlone. Much of the input
 * travels through shared player and session state, so it has to be set before the step that opens
 * the view.
 */
#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "drive/Level.h"
#include "drive/Screens.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/scene/PackRewardUI.h"
#include "level_ui/bonus/BonusBarUI.h"
#include "level_ui/bonus/BonusUI.h"
#include "level_ui/boosters/BuyPowerUpPopup.h"
#include "level_ui/boosters/CrownRushInfoPopup.h"
#include "level_ui/boosters/PreLevelPowerUpPopup.h"
#include "level_ui/common/LossWarning.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/eye_break/EyeBreakPopup.h"
#include "level_ui/eye_break/TimeoutReportPopup.h"
#include "level_ui/hud/ComboBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "level_ui/hud/ResumeGameController.h"
#include "level_ui/level_end/InfinityLevelEndPopup.h"
#include "level_ui/level_end/LevelEndPopup.h"
#include "level_ui/level_end/LevelEndRewardPopup.h"
#include "level_ui/level_end/PackProgress.h"
#include "level_ui/level_end/StarPopup.h"
#include "level_ui/pause/PausePopupArgs.h"
#include "level_ui/progress/GameProgressBarUI.h"
#include "level_ui/progress/LevelProgressBarUI.h"
#include "level_ui/time_up/TimeUpPopup.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// A fixed day, so the challenge samples show the same date on every run, whatever the clock says.
constexpr DateTime SampleDate{2026, 1, 3};

/// Far enough for every booster and the win streak.
void GiveProgress(Driver& driver) {
    // The same 27 is passed by hand to the success, scavenger and pre-level samples, so change
    // them together or the popup and the player's record will disagree.
    driver.Do("give level 27");
    driver.Do("give lives 5");
    Controllers().UserController->SetCrownRushTier(CrownRushTiers::Tier2);
}

// The result of FindLevel is used without a check, so the play command must have a level in place
// by the time it returns. Progress is given first, because the level is entered with whatever the
// player has at that moment.
GamePlaySceneController& EnterLateLevel(Driver& driver) {
    GiveProgress(driver);
    driver.Do("play");
    return *FindLevel();
}

/// For a view that no scene holds.
template <class W, class... Args>
W& ShowAlone(const Args&... args) {
    // The view is returned by reference, so callers can size it or start it once it is already on
    // the canvas.
    return *CanvasOnGround(CanvasLayer::Popups).Add(View<W>(args...));
}

void ShowSuccess(Driver& driver) {
    GiveProgress(driver);
    // GiveProgress has just put the player at Tier2, while the session is set to Tier1 here, so
    // the popup opens with the two tiers apart.
    Controllers().SessionDataController->CurrentCrownRushTier = CrownRushTiers::Tier1;
    Popups().ShowLevelSuccessPopup({.Level = 27, .LevelEndPopupType = LevelEndPopupType::LevelSuccess});
}

void ShowBusyHud(Driver& driver) {
    GamePlaySceneController& level = EnterLateLevel(driver);
    driver.Do("match 3");
    // Set after the matches, so the time they take does not come off the 25 seconds.
    level.SetCountdownSeconds(25, true);
    level.GameplayUI->UpdateEventScoreUI(48, 1.5f);
    driver.Do("tap #freeze");
}

void ShowScavengerHud(Driver& driver) {
    GamePlaySceneController& scene = EnterLateLevel(driver);
    // A reference, so the name and goals assigned below change the running level itself, and
    // ShowBeforeGameUI is then handed the changed level.
    Level& level = *scene.LevelController->CurrentLevel;
    level.Name = "Power Hunt";
    // Clock is listed twice, so the three goals cover only two item types.
    level.GoalItems = {PairMatchItemTypes::Clock, PairMatchItemTypes::Energy, PairMatchItemTypes::Clock};
    // The level type is shared session state and not an argument of the HUD calls below, so it has
    // to be set ahead of them.
    Controllers().SessionDataController->LevelType = LevelType::Scavenger;
    scene.GameplayUI->ShowBeforeGameUI(27, level);
    scene.GameplayUI->ShowInGameUI(nullptr);
    scene.GameplayUI->ComboBarUI->HideComboBar();
}

void ShowSeasonalWarning(Driver&) {
    // The stakes are written out by hand, so the warning can be shown without a level being played
    // or lost.
    const Stakes stakes{.ufo = true,
                        .seasonalScore = 48,
                        .seasonalMatchesName = "eggs",
                        .seasonalBackground = "pictures/loading_backdrop.svg"};
    auto& warning = ShowAlone<LossWarning>(stakes, LossWarning::Occasion::TimeUp);
    warning.SetWidth(780);
    warning.ShowNext();
}

void ShowTimeUp(Driver& driver) {
    // The popup is not asked for directly: the countdown is cut to one second and left to run out,
    // and the function returns only when TimeUpPopup is up. Callers can therefore tap its buttons
    // straight away.
    EnterLateLevel(driver).SetCountdownSeconds(1, true);
    driver.Do("until popup TimeUpPopup");
}

void ShowTimeUpWarning(Driver& driver) {
    // Gold is given before ShowTimeUp because the popup opens inside that call. The tap on close
    // afterwards is what leads from the popup to the warning.
    driver.Do("give gold 40");
    ShowTimeUp(driver);
    driver.Do("tap #close");
}

// Short of gold, with no video left today: the free gold waits for the allowance to come back.
void ShowTimeUpWithNoVideoLeft(Driver& driver) {
    driver.Do("give gold 40");
    // Has to come before ShowTimeUp, which does not return until the popup is already open.
    Controllers().UserController->SetRewardedVideoRemainingLimit(0);
    ShowTimeUp(driver);
}

void ShowPause(Driver& driver) {
    // The flag lives on the level's own controller, so it can be set only once the level is
    // entered, and it must be set before the pause button is tapped.
    EnterLateLevel(driver).EyeBreakController->IsEyeBreakOptInAvailable = true;
    driver.Do("tap #pause");
    driver.Do("until popup PauseGamePopup");
}

void ShowReport(Driver& driver) {
    // The level is entered while the arguments are being built, so it is already running when the
    // popup is shown.
    Popups().ShowTimeoutReportPopup({.GamePlaySceneController = EnterLateLevel(driver),
                                     .DiscountChecked = true,
                                     .DiscountOffered = true,
                                     .PhraseIndex = 1});
}

void ShowBonus(Driver&) {
    auto& bonus = ShowAlone<BonusUI>();
    bonus.FillParent();
    // When run, the callback removes the whole canvas that ShowAlone made, not just the view.
    bonus.ShowBonusUI({&bonus, [&bonus] { bonus.GetCanvas()->Remove(); }});
}

// Many in-level samples are listed with Stage::Menu because their functions start the level
// themselves, after preparing the player. A slash in a name marks a variant of the popup named
// before it.
const Screens LevelUiScreens{
    {"GameplayUI", Stage::Menu, ShowBusyHud},
    {"ChallengeGameplayUI", Stage::Menu,
     [](Driver& driver) { EnterLateLevel(driver).GameplayUI->ShowBeforeGameUI(SampleDate); }},
    {"ScavengerGameplayUI", Stage::Menu, ShowScavengerHud},
    {"GetReady", Stage::Level, [](Driver&) { FindLevel()->ResumeGameController->ResumeGameGetReady(); }},
    {"PreLevelPowerUpPopup", Stage::Menu,
     [](Driver& driver) {
         GiveProgress(driver);
         Controllers().UserController->SetLastSelectedPreLevelPowerUps({PowerUpTypes::Magnet});
         Popups().ShowPreLevelPowerUpPopup({.Level = 27, .ShowCloseButton = true});
     }},
    // From level 30 a race may be under way; its streak shows on the popup before each level.
    {"PreLevelPowerUpPopup/race", Stage::Menu,
     [](Driver& driver) {
         driver.Do("give level 30");
         // Runs after the level is raised, so that the quest is set up for a player at level 30.
         // The join button is then waited for before it is tapped.
         Controllers().TreasureQuest->Initialize();
         driver.Do("until button #join");
         driver.Do("tap #join");
         // The race's own screens after the join are samples of their own.
         Popups().ClearPopupQueueAndStack();
         // The waiting popups are cleared first, so that closing the active one cannot bring up
         // the next in line.
         Popups().CloseActivePopupImmediate();
         Popups().ShowPreLevelPowerUpPopup({.Level = 30, .ShowCloseButton = true});
     }},
    {"PreLevelChallengePopup", Stage::Menu,
     [](Driver&) {
         // The same popup as in the samples above, but given a date in place of a level.
         Popups().ShowPreLevelPowerUpPopup(
             {.SelectedDate = SampleDate, .HasReplayCost = true, .ShowCloseButton = true});
     }},
    {"BuyPowerUpPopup", Stage::Menu,
     [](Driver&) { Popups().ShowBuyPowerUpPopup({.PowerUpType = PowerUpTypes::Magnet}); }},
    {"CrownRushInfoPopup", Stage::Menu,
     [](Driver& driver) {
         GiveProgress(driver);
         Popups().ShowCrownRushInfoPopup({.ShowCloseButton = true});
     }},
    {"PauseGamePopup", Stage::Menu, ShowPause},
    {"AdFreePauseGamePopup", Stage::Menu,
     [](Driver& driver) {
         // Stored first, since ShowPause both enters the level and opens the popup.
         Controllers().UserController->SetAdsRemoved(true);
         ShowPause(driver);
     }},
    {"EventPausePopup", Stage::Level, [](Driver&) { Popups().ShowEventPausePopup({}); }},
    {"QuitGameConfirmPopup", Stage::Menu,
     [](Driver& driver) {
         ShowPause(driver);
         driver.Do("tap #home");
     }},
    {"TimeUpPopup", Stage::Menu, ShowTimeUp},
    {"TimeUpWarning", Stage::Menu, ShowTimeUpWarning},
    {"TimeUpPopup/no-video", Stage::Menu, ShowTimeUpWithNoVideoLeft},
    {"SeasonalLossWarning", Stage::Menu, ShowSeasonalWarning},
    {"StarPopup", Stage::Level,
     [](Driver&) { Popups().ShowStarPopup({.StarCount = 128, .ScoreComparisonPercentage = 96}); }},
    {"LevelEndPopup", Stage::Level, ShowSuccess},
    {"LevelFailedPopup", Stage::Level, [](Driver&) { Popups().ShowLevelFailedPopup({}); }},
    {"NewLevelsComingSoonPopup", Stage::Level,
     [](Driver&) { Popups().ShowNewLevelsComingSoonPopup({.LevelEndPopupType = LevelEndPopupType::LevelComing}); }},
    {"LevelEndRewardPopup", Stage::Level,
     [](Driver&) {
         Controllers().UserController->SetPairMatchPackLevelProgress(1);  // as the win has stored it
         Popups().ShowLevelSuccessRewardPopup({.Level = 8, .ShouldIncreaseRewardProgress = true});
     }},
    {"ChallengeEndRewardPopup", Stage::Level,
     [](Driver&) { Popups().ShowLevelSuccessRewardPopup({.ChallengeDate = SampleDate, .Level = 8}); }},
    {"PackRewardUI", Stage::Level,
     [](Driver& driver) {
         // Leaves the stored progress one short of the next win's offset; an offset of 4, for
         // example, would store 3. EarnNextPack takes no arguments, so this must be in place
         // before it is called.
         Controllers().UserController->SetPairMatchPackLevelProgress(PackProgress::OfNextWin().levelOffset - 1);
         FindLevel()->PackRewardUI->ShowPackRewardUI(PackProgress::EarnNextPack(), {});
         driver.Wait(2);
     }},
    {"InfinityLevelEndPopup", Stage::Level, [](Driver&) { Popups().ShowInfinityLevelEndPopup({.Score = 1240}); }},
    {"EyeBreakPopup", Stage::Menu,
     [](Driver& driver) {
         Popups().ShowEyeBreakPopup({.EyeBreakController = EnterLateLevel(driver).EyeBreakController});
     }},
    {"TimeoutReportPopup", Stage::Menu, ShowReport},
    {"LevelProgressBarUI", Stage::Menu,
     [](Driver&) {
         auto& bar = ShowAlone<LevelProgressBarUI>();
         bar.StartLevelProgress(12, 40, Theme::Green);
         bar.SetTargetProgress(25);
     }},
    {"GameProgressBarUI", Stage::Menu, [](Driver&) { ShowAlone<GameProgressBarUI>().ShowGameProgressUI(3); }},
    {"BonusUI", Stage::Menu, ShowBonus},
    {"BonusBarUI", Stage::Menu,
     [](Driver&) {
         // The bar is handed no count, so the 2 has to be in the player's record before the view
         // is created.
         Controllers().UserController->SetCollectedBonusCount(2);
         ShowAlone<BonusBarUI>();
     }},
};

}  // namespace

}  // namespace tandix
