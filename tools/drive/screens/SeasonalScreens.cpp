// The seasonal event's screens, on the run that the configuration serves (Holiday by default; a --config naming
// "color_splash" shows the Color content), with a player a few tiers in.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "drive/Screens.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventBoosterBar.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventMainPopup.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventPopupArgs.h"
#include "liveops/seasonal/SeasonalEventRewardPopupArgs.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

/// Three tiers reached, two of them claimed, 30 points toward the fourth, and a booster running.
void SetUpRun() {
    // Raises a low level and never lowers a higher one: 5 becomes 12, while 30 stays 30.
    Player().SetUserLevel(std::max(Player().GetUserLevel(), 12));
    // Runs after the level is raised and before the progress is read, so the check sees the new
    // level and the read below sees its outcome.
    Seasonal().CheckAvailability();
    const SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress();
    // With no progress there is nothing to edit, so the run stays as it is; the calling sample
    // still goes on to show its popup.
    if (!progress) return;
    // The record is handed out as const, so the edits go to a copy that is written back whole.
    SeasonalEventProgressDTO changed = *progress;
    changed.infoPopupShown = true;
    // Indexes count from zero: 3 means that tiers 0, 1 and 2 are reached and the points now count
    // toward the fourth.
    changed.currentRewardIndex = 3;
    changed.currentMatches = 30;
    // Leaves index 2 out on purpose: that third tier is reached but unclaimed, which the level end
    // sample with a reward relies on.
    changed.seasonalEventClaimedRewardIndexes = {0, 1};
    changed.leaderboardScore = 900;
    Player().SetSeasonalEventProgressDTO(changed);
}

const Screens SeasonalScreens{
    {"SeasonalEventBarUI", Stage::Menu,
     [](Driver& driver) {
         SetUpRun();
         driver.Do("wait 0.5");
     }},
    {"SeasonalEventStarterPopup", Stage::Menu,
     [](Driver&) {
         SetUpRun();
         Popups().ShowSeasonalEventStarterPopup();
     }},
    {"ColorSeasonalEventStarterPopup", Stage::Menu,
     [](Driver&) {
         SetUpRun();
         Popups().ShowColorSeasonalEventStarterPopup();
     }},
    {"SeasonalEventMainPopup", Stage::Menu,
     [](Driver& driver) {
         SetUpRun();
         // Comes before the popup is shown, so that the popup opens with the booster already
         // activated.
         Seasonal().ActivateRVBooster();
         Popups().ShowSeasonalEventMainPopup({});
         driver.Do("wait 1");
     }},
    {"SeasonalEventMainPopup.BoosterHint", Stage::Menu,
     [](Driver& driver) {
         SetUpRun();
         Popups().ShowSeasonalEventMainPopup({});
         driver.Do("wait 1");
         Popup* popup = Popups().GetCurrentActivePopup();
         // Looks the bar up only if a popup is active; without a popup or a bar inside it, the
         // hint is skipped and the sample ends quietly.
         if (auto* bar = popup ? popup->GetNode().FindInChildren<SeasonalEventBoosterBar>() : nullptr) bar->ShowHint();
     }},
    {"SeasonalEventLevelEndPopup", Stage::Menu,
     [](Driver&) {
         SetUpRun();
         // Score and base score are equal, so this level shows no gain from a booster.
         Popups().ShowSeasonalEventLevelEndPopup({.SeasonalEventScore = 40, .SeasonalEventBaseScore = 40});
     }},
    {"SeasonalEventLevelEndPopup.Bundle", Stage::Menu,
     [](Driver&) {
         // A non-spender whose booster ran at the level's start is offered the bundle.
         SetUpRun();
         // A score of 40 on a base of 20 is a doubled result, in keeping with the boost flag set
         // beside it.
         Popups().ShowSeasonalEventLevelEndPopup(
             {.StartedWithRVBoostActive = true, .SeasonalEventScore = 40, .SeasonalEventBaseScore = 20});
     }},
    {"SeasonalEventLevelEndPopup.Reward", Stage::Menu,
     [](Driver& driver) {
         SetUpRun();
         Popups().ShowSeasonalEventLevelEndPopup({.SeasonalEventScore = 5, .SeasonalEventBaseScore = 5});
         driver.Do("wait 3");  // the third tier, reached but not claimed
     }},
    {"SeasonalEventStoreOfferUI", Stage::Menu,
     [](Driver& driver) {
         SetUpRun();
         // The offer is part of the store page, not a popup, so the sample switches the menu page
         // by event and waits for it to appear.
         Controllers().EventSystemController->SendEvent(ShowMenuPageEvent(MenuPages::StoreMenu));
         driver.Do("wait 1");
     }},
    {"SeasonalEventRewardPopup", Stage::Menu,
     [](Driver&) {
         SetUpRun();
         const std::vector<SELeaderboardTier>& tiers = Seasonal().GetLeaderboardTiers();
         // The reward is dereferenced below, so a configuration without tiers, or whose first tier
         // has no reward, shows no popup here.
         if (tiers.empty() || !tiers.front().reward) return;
         SeasonalEventRewardPopupArgs args;
         args.Type = SERewardType::Leaderboard;
         args.Reward = *tiers.front().reward;
         // The tier goes along with its own reward, both from the first entry, so the two must be
         // kept in step.
         args.Tier = tiers.front();
         Popups().ShowSeasonalEventRewardPopup(std::move(args));
     }},
    {"SeasonalEventIAPOfferPopup", Stage::Menu,
     [](Driver&) {
         SetUpRun();
         Popups().ShowSeasonalEventIAPOfferPopup();
     }},
    {"SeasonalEventMultiplierTimeoutWarningPopup", Stage::Menu,
     [](Driver&) {
         SetUpRun();
         Popups().ShowSeasonalEventMultiplierTimeoutWarningPopup({.BoosterBonusIndex = 1});
     }},
};

}  // namespace
}  // namespace tandix
