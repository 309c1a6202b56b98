// The popups that open by themselves on arrival in the menu. They queue up, and so appear in the order asked for here.

#include "ads/skip_its/SkipItsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/consent/IDFAController.h"
#include "core/consent/IDFADTO.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/gold/GoldHelpPopup.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "events/battle_pass/BattlePassController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengePopUpArgs.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventProgressDTO.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "platform/runtime/Log.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ranking/referral/ReferralController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/menu/MenuSceneController.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The profile announcement tests for a level strictly above this, so level 9 gets none and level
// 10 is the first that can.
constexpr int LastLevelWithoutProfile = 9;

// The result tells ShowAppropriatePopup whether the sale was asked for, which later puts off the
// tracking question.
bool TryShowFlashSale() {
    SpecialOfferController& offers = *Controllers().SpecialOfferController;
    if (!offers.ShouldShowSpecialOfferPopupAutomatic()) return false;
    Log::Info("Attempting to show flash sale popup.");
    offers.ShowFlashSalePopup();
    return true;
}

// True means that a seasonal popup was asked for; the caller then passes over the other offers and
// puts off the tracking question. The starter popup is tried before the warning, and one arrival
// shows at most one of the two.
bool TryShowSeasonalPopup() {
    SeasonalEventController& seasonal = *Controllers().SeasonalEventController;
    if (!seasonal.IsEventActive()) return false;

    SeasonalEventProgressDTO* progress = Controllers().UserController->GetSeasonalEventProgress();
    // The exchange marks the popup as shown in the same step that tests it, so the next arrival
    // falls through to the expired multiplier. Without a progress record nothing is marked and the
    // starter popup is passed over.
    if (progress && !std::exchange(progress->infoPopupShown, true)) {
        seasonal.ShowStarterPopup({Controllers().UserController, &UserController::OnShowSeasonalEventStarterPopup});
        return true;
    }
    if (!seasonal.DidBonusMultiplierExpireInLevel() || !Controllers().NetworkController->IsNetworkConnected())
        return false;
    seasonal.ShowBonusBoosterMultiplierTimeoutWarningPopup();
    return true;
}

bool IsInAppOfferDue() {
    InAppOfferController& offer = *Controllers().InAppOfferController;
    // The offer gives way to an available battle pass, and it is held back until the remote
    // configuration has been fetched.
    return !Controllers().BattlePassController->IsBattlePassAvailable() && !offer.IsInAppOfferFinished() &&
           offer.ShouldShowInAppOfferPopupAutomatic() && Controllers().ConfigController->IsRemoteConfigFetched;
}

/// At most one of them on each arrival.
void ShowFirstDueOffer() {
    // The order of the branches is the priority. A branch that is not due passes the turn on: with
    // the wheel and the piggy bank not due and a special offer available, the incremental offer is
    // skipped and the battle pass is asked next.
    const ControllerManager& controllers = Controllers();
    if (controllers.WheelOfFortuneController->ShouldShowWheelOfFortunePopupAutomatic()) {
        controllers.WheelOfFortuneController->ShowWheelOfFortunePopupAutomatic();
    } else if (controllers.PiggyBankController->ShouldShowPiggyBankPopupAutomatic()) {
        controllers.PiggyBankController->ShowPiggyBankPopupAutomatic();
    } else if (!controllers.SpecialOfferController->IsSpecialOfferAvailable() &&
               controllers.IncrementalOfferController->ShouldShowIncrementalOfferPopupAutomatic()) {
        controllers.IncrementalOfferController->ShowIncrementalOfferPopupAutomatic();
    } else if (controllers.BattlePassController->ShouldShowBattlePassPopupAutomatic()) {
        controllers.BattlePassController->ShowBattlePassPopupAutomatic();
    } else if (IsInAppOfferDue()) {
        controllers.InAppOfferController->ShowInAppOfferPopupAutomatic();
    } else if (controllers.ReferralController->ShouldShowInviteFriendsPopupAutomatic()) {
        controllers.ReferralController->ShowInAppOfferPopupAutomatic();
    }
}

void ShowDailyRewardIfDue() {
    DailyRewardController& rewards = *Controllers().DailyRewardController;
    // With a status other than 1 the popup does not open by itself, and the controller is not even
    // asked whether it is due.
    if (Controllers().ConfigController->DailyRewardABStatus == 1 && rewards.ShouldShowDailyRewardPopupAutomatic()) {
        rewards.ShowDailyRewardPopupAutomatic();
    }
}

void ShowSkipItsTutorialIfDue() {
    if (Controllers().SkipItsController->ShouldShowSkipItsTutorialPopup()) {
        Popups().ShowSkipItsTutorialPopup();
    } else {
        Controllers().UserController->SetSkipItsTutorialSeen(true);
    }
}

/// The question is put off when it would compete with a sale or an event.
void ShowTrackingConsentIfDue(bool hasCompetition) {
    // This test comes first, so an arrival at which no question is due leaves the cooldown as it
    // was.
    if (!Controllers().IdfaController->ShouldShowIdfaPopup()) return;
    const IDFADTO& config = *Controllers().ConfigController->IdfaConfig;
    if (hasCompetition)
        return Controllers().UserController->SetMainMenuIdfaPopupCooldown(config.mainMenuDisplayCooldown);

    Log::Info("Attempting to show idfa popup.");
    // The seconds are copied into the callback, because it runs when the popup closes, after the
    // reference to the configuration has gone out of scope.
    const auto coolDown = [seconds = config.endLevelBannerDisplayCooldown] {
        Controllers().UserController->SetMainMenuIdfaPopupCooldown(seconds);
    };
    Popups().ShowIDFAPopup({.OnPopupClose = {Unowned, coolDown}});
}

}  // namespace

void MenuSceneController::ShowAppropriatePopup() {
    const ControllerManager& controllers = Controllers();
    CyclicEventControllerBase* event = controllers.EventCycleController->GetCurrentEventController();
    // The event can be null, hence the test here and again below. Its progress popup is asked for
    // before the early return of the daily challenge, so it appears on those arrivals too.
    if (event && event->GetUserCheckingOutNewRewards()) event->ShowEventProgressPopup(false);

    // The daily challenge ends the round: the offers, the daily reward, the tutorial and the
    // tracking question with its cooldown are left for another arrival.
    if (controllers.DailyChallengeController->ShouldShowDailyChallengePopup()) {
        const Action openCalendar{this, [this] { _menuUI->SetCurrentMenuPage(MenuPages::DailyMenu); }};
        Popups().ShowDailyChallengePopup({.OnPlayButtonClicked = openCalendar});
        return Log::Info("Attempting to show daily challenge popup and nothing else.");
    }

    // Set by the flash sale, a seasonal popup or the multiplier popup. An offer from
    // ShowFirstDueOffer leaves it false, so that offer and the tracking question can both queue up
    // on one arrival.
    bool competesWithConsent = TryShowFlashSale();
    controllers.SELeaderboardController->CheckForLeaderboardRewards();
    if (TryShowSeasonalPopup()) {
        competesWithConsent = true;
    } else {
        ShowFirstDueOffer();
    }
    ShowDailyRewardIfDue();
    SeasonalEventController& seasonal = *controllers.SeasonalEventController;
    // The event is tested again because TryShowSeasonalPopup returns false both when no event runs
    // and when a running one has nothing to show.
    if (seasonal.IsEventActive() && seasonal.TryShowIAPMultiplierPopup(false)) competesWithConsent = true;
    ShowSkipItsTutorialIfDue();
    if (controllers.checkUsOutOnFacebookController->ShouldShowFacebookPopup()) Popups().ShowCheckUsOutOnFacebookPopup();
    if (event && event->ShouldShowEventStarterPopup()) event->ShowEventStarterPopup();
    ShowTrackingConsentIfDue(competesWithConsent);
}

void MenuSceneController::ShowNotices() {
    const UserController& user = *Controllers().UserController;
    // The three notices are independent of one another, so one call can queue them all. While the
    // session count is zero, the terms are not announced as updated.
    if (!user.HasUserSeenUpdatedTOS() && user.GetSessionCount() != 0) Popups().ShowUpdatedTOSPopup();
    if (user.GetUserLevel() > LastLevelWithoutProfile && !user.HasPlayerSeenProfile())
        Popups().ShowProfileAnnouncementPopup();
    if (const int gold = user.GetWaitingGoldHelpCount(); gold > 0) {
        // The amount is copied into the callback, so the claim pays what the popup showed even if
        // the waiting count changes meanwhile.
        Popups().ShowGoldHelpPopup({.GoldHelp = gold, .OnClaim = {this, [this, gold] { ClaimGoldHelp(gold); }}});
    }
}

void MenuSceneController::ClaimGoldHelp(int gold) {
    // Clearing the count first keeps a later ShowNotices from offering the same gold again. The
    // bar is frozen before the balance changes, and the gold is added locally before the request
    // goes out.
    Controllers().UserController->SetWaitingGoldHelpCount(0);
    _goldBarUI->SetGoldBarFreezeStatus(true);
    Controllers().UserController->AddGold(gold, "none");
    _goldBarUI->CollectCoin(gold, true, Vec2(0), {});
    Controllers().NetworkController->ClaimWaitingGoldHelpRequest({});
}

}  // namespace tandix
