// The popups that open by themselves on arrival in the menu: one table, read from the top, each row shown after the
// one before it has closed.

#include "ads/skip_its/SkipItsController.h"
#include "app/menu/MenuSceneController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/consent/IDFAController.h"
#include "core/consent/IDFADTO.h"
#include "economy/gold/GoldBarUI.h"
#include "economy/gold/GoldHelpClaim.h"
#include "economy/gold/GoldHelpPopup.h"
#include "economy/offers/InAppOfferController.h"
#include "economy/offers/IncrementalOfferController.h"
#include "economy/offers/SpecialOfferController.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengePopUpArgs.h"
#include "liveops/daily_reward/DailyRewardController.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/wheel/WheelOfFortuneController.h"
#include "platform/runtime/Log.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ranking/referral/ReferralController.h"
#include "ranking/tournament/TournamentController.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/menu/MenuUI.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The test on it is a strict "greater than": a player at level 9 hears nothing about the profile,
// and one at level 10 does, unless the profile has been seen already.
constexpr int LastLevelWithoutProfile = 9;

/// "At most one of these" on an arrival.
constexpr std::string_view SeasonalOrOffer = "seasonal or offer";

// The popups that put off the tracking-consent question when they open on the same arrival.
constexpr const char* FlashSale = "FlashSalePopup";
// Each of these names is used twice, as the Popup of a row in ArrivalChain and as the key that
// AskForTrackingConsent looks up. Both places must use the constant, because a name that differs
// would make the lookup miss the popup without any error.
constexpr const char* SeasonalStarter = "SeasonalEventStarterPopup";
constexpr const char* MultiplierTimeout = "SeasonalEventMultiplierTimeoutWarningPopup";
constexpr const char* IAPMultiplier = "SeasonalEventIAPOfferPopup";

/// The engine log's note of a step that queues its popup; it carries no behaviour.
void Attempting(std::string_view popup) {
    Log::Info("Attempting to show {}.", popup);
}

// The result is null when no cyclic event is current. The rows test for that in IsDue and then use
// the pointer unchecked in Open, so Open relies on IsDue having just passed.
CyclicEventControllerBase* CurrentEvent() {
    return Controllers().EventCycleController->GetCurrentEventController();
}

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

bool IsSeasonalStarterDue() {
    // A player without a progress record yet is treated as not due, so the starter waits until the
    // record exists.
    const SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress();
    return Seasonal().IsEventActive() && progress && !progress->infoPopupShown;
}

// Marked as it opens, so that a kill on it does not bring it back; the mark is stored and synced.
void ShowSeasonalStarter() {
    Player().OnShowSeasonalEventStarterPopup();
    Seasonal().ShowStarterPopup({Controllers().UserController, &UserController::OnShowSeasonalEventStarterPopup});
}

// An available battle pass rules this popup out altogether, although the side bar may show the
// in-app offer beside the pass when the home screen order is 1. The offer also waits for the
// fetched remote config, so an arrival before the fetch is done passes it over even if everything
// else agrees.
bool IsInAppOfferDue() {
    InAppOfferController& offer = *Controllers().InAppOfferController;
    return !Controllers().BattlePassController->IsBattlePassAvailable() && !offer.IsInAppOfferFinished() &&
           offer.ShouldShowInAppOfferPopupAutomatic() && Controllers().ConfigController->IsRemoteConfigFetched;
}

/// The question is put off when it would compete with a sale or an event.
void AskForTrackingConsent(const PopupChainVisit& visit) {
    const IDFADTO& config = *Controllers().ConfigController->IdfaConfig;
    // Only popups opened earlier on this arrival can be found here, so the tracking row has to
    // stay below these four in the table. Other popups, such as the wheel or the piggy bank, do
    // not put the question off.
    const bool hasCompetition = visit.HasOpened(FlashSale) || visit.HasOpened(SeasonalStarter) ||
                                visit.HasOpened(MultiplierTimeout) || visit.HasOpened(IAPMultiplier);
    // The question is not merely skipped: a cooldown is set, so it does not simply come up on the
    // next arrival. This path uses the main menu's cooldown, while closing the popup below sets
    // the end-level banner's.
    if (hasCompetition) return Player().SetMainMenuIdfaPopupCooldown(config.mainMenuDisplayCooldown);

    Attempting("idfa popup");
    // The number is copied out of the config because the callback runs when the popup closes,
    // after this function has returned and its local reference is gone. It captures nothing else
    // and reaches the player's record through Controllers(), so it can be passed without an owner.
    const auto coolDown = [seconds = config.endLevelBannerDisplayCooldown] {
        Controllers().UserController->SetMainMenuIdfaPopupCooldown(seconds);
    };
    Popups().ShowIDFAPopup({.OnPopupClose = {Unowned, coolDown}});
}

}  // namespace

void MenuSceneController::ShowAppropriatePopup() {
    // Building the table runs none of its tests. Each IsDue is stored as a function and sees the
    // state of the game when the chain gets to its row, including whatever earlier popups have
    // changed.
    Run(RunPopupChain(ArrivalChain()));
}

// The order on screen is the order of the rows. A row of a feature that is not running answers "not due" through
// its controller.
PopupChain MenuSceneController::ArrivalChain() {
    // Beyond its test, a row is governed by a few switches. Rows of one Group share a single
    // opening per arrival, OnlyIfFirst demands that nothing has opened before, EndsVisit stops the
    // ordinary rows that follow, and EvenAfterEnd exempts a row from that stop. So a due seasonal
    // starter shuts out the wheel and the offers of its group, while the daily reward and the
    // tournament, which have no group, can still follow. The leaderboard reward row has no test
    // and leaves the decision to its controller.
    return {
        {.Popup = "CyclicEventProgressPopup",
         .IsDue = [](auto&) { return CurrentEvent() && CurrentEvent()->GetUserCheckingOutNewRewards(); },
         .Open =
             [](auto&) {
                 Attempting("event progress popup");
                 CurrentEvent()->ShowEventProgressPopup(false);
             }},
        {.Popup = "DailyChallengePopup",
         .IsDue = [](auto&) { return Controllers().DailyChallengeController->ShouldShowDailyChallengePopup(); },
         .Open =
             [this](auto&) {
                 // Pressing play in the popup turns the pager to the daily page instead of
                 // starting a level. The action names this controller as its owner because it uses
                 // _menuUI.
                 const Action openCalendar{this, [this] { _menuUI->SetCurrentMenuPage(MenuPages::DailyMenu); }};
                 Popups().ShowDailyChallengePopup({.OnPlayButtonClicked = openCalendar});
                 // EndsVisit makes this true for the ordinary rows: flash sale, offers and the
                 // tracking question are all passed over. The terms, profile and gold help rows at
                 // the bottom can still open, and the event progress popup above may already have
                 // done so.
                 Log::Info("Attempting to show daily challenge popup and nothing else.");
             },
         .EndsVisit = true},
        {.Popup = FlashSale,
         .IsDue = [](auto&) { return Controllers().SpecialOfferController->ShouldShowSpecialOfferPopupAutomatic(); },
         .Open =
             [](auto&) {
                 // This row has no group, so a sale and one seasonal or offer popup can meet on
                 // the same arrival. A sale that opens does shut out the OnlyIfFirst rows and puts
                 // off the tracking question.
                 Attempting("flash sale popup");
                 Controllers().SpecialOfferController->ShowFlashSalePopup();
             }},
        {.Popup = "SeasonalEventLeaderboardRewardPopup",
         .Open = [](auto&) { Controllers().SELeaderboardController->CheckForLeaderboardRewards(); }},
        {.Popup = SeasonalStarter,
         .IsDue = [](auto&) { return IsSeasonalStarterDue(); },
         .Open =
             [](auto&) {
                 // As the first row of its group, the starter wins over every other member
                 // whenever it is due.
                 Attempting("seasonal event starter popup");
                 ShowSeasonalStarter();
             },
         .Group = SeasonalOrOffer},
        {.Popup = MultiplierTimeout,
         .IsDue =
             [](auto&) {
                 // All three must hold. A player who is offline is not warned on this arrival, and
                 // the group stays free for a later row.
                 return Seasonal().IsEventActive() && Seasonal().DidBonusMultiplierExpireInLevel() &&
                        Controllers().NetworkController->IsNetworkConnected();
             },
         .Open =
             [](auto&) {
                 Attempting("seasonal multiplier timeout popup");
                 Seasonal().ShowBonusBoosterMultiplierTimeoutWarningPopup();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "WheelOfFortunePopup",
         .IsDue =
             [](auto&) { return Controllers().WheelOfFortuneController->ShouldShowWheelOfFortunePopupAutomatic(); },
         .Open =
             [](auto&) {
                 Attempting("wheel of fortune popup");
                 Controllers().WheelOfFortuneController->ShowWheelOfFortunePopupAutomatic();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "PiggyBankPopup",
         .IsDue = [](auto&) { return Controllers().PiggyBankController->ShouldShowPiggyBankPopupAutomatic(); },
         .Open =
             [](auto&) {
                 // The piggy bank is bound twice, by its group and by OnlyIfFirst. After a flash
                 // sale the group is still unused, yet this row is passed over, while the battle
                 // pass further down may still open.
                 Attempting("piggy bank popup");
                 Controllers().PiggyBankController->ShowPiggyBankPopupAutomatic();
             },
         .Group = SeasonalOrOffer,
         .OnlyIfFirst = true},
        {.Popup = "IncrementalOfferPopup",
         .IsDue =
             [](auto&) {
                 // What counts is whether a special offer is available, not whether its popup was
                 // shown. The incremental offer therefore stays quiet for as long as the special
                 // offer runs, even on arrivals without a flash sale popup.
                 return !Controllers().SpecialOfferController->IsSpecialOfferAvailable() &&
                        Controllers().IncrementalOfferController->ShouldShowIncrementalOfferPopupAutomatic();
             },
         .Open =
             [](auto&) {
                 Attempting("incremental offer popup");
                 Controllers().IncrementalOfferController->ShowIncrementalOfferPopupAutomatic();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "BattlePassPopup",
         .IsDue = [](auto&) { return Controllers().BattlePassController->ShouldShowBattlePassPopupAutomatic(); },
         .Open =
             [](auto&) {
                 Attempting("battle pass popup");
                 Controllers().BattlePassController->ShowBattlePassPopupAutomatic();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "EndlessTreasurePopup",
         .IsDue =
             [](auto&) { return Controllers().EndlessTreasureController->ShouldShowEndlessTreasurePopupAutomatic(); },
         .Open =
             [](auto&) {
                 Attempting("endless treasure popup");
                 Controllers().EndlessTreasureController->ShowEndlessTreasurePopupAutomatic();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "InAppOfferPopup",
         .IsDue = [](auto&) { return IsInAppOfferDue(); },
         .Open =
             [](auto&) {
                 Attempting("in app offer popup");
                 Controllers().InAppOfferController->ShowInAppOfferPopupAutomatic();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "InviteFriendsPopup",
         .IsDue = [](auto&) { return Controllers().ReferralController->ShouldShowInviteFriendsPopupAutomatic(); },
         .Open =
             [](auto&) {
                 Attempting("invite friends popup");
                 // Despite its name this call goes to the referral controller, not to the in-app
                 // offer controller used by the row above.
                 Controllers().ReferralController->ShowInAppOfferPopupAutomatic();
             },
         .Group = SeasonalOrOffer},
        {.Popup = "DailyRewardPopup",
         .IsDue =
             [](auto&) {
                 // Only the value 1 switches the daily reward on; with any other the controller is
                 // not even asked. Having no group, the reward can follow an offer on the same
                 // arrival.
                 return Controllers().ConfigController->DailyRewardABStatus == 1 &&
                        Controllers().DailyRewardController->ShouldShowDailyRewardPopupAutomatic();
             },
         .Open =
             [](auto&) {
                 Attempting("daily reward popup");
                 Controllers().DailyRewardController->ShowDailyRewardPopupAutomatic();
             }},
        {.Popup = "TournamentPopup",
         .IsDue =
             [](auto&) {
                 const TournamentController& tournaments = *Controllers().TournamentController;
                 // The switch is read first, so the tournament's own conditions matter only while
                 // automatic popups are on.
                 return tournaments.IsAutomaticPopupOn && tournaments.ShouldShowTournamentPopupAutomatic();
             },
         .Open =
             [](auto&) {
                 Attempting("tournament popup");
                 Controllers().TournamentController->ShowTournamentPopupAutomatic();
             }},
        {.Popup = IAPMultiplier,
         .IsDue = [](auto&) { return Seasonal().IsEventActive(); },
         .Open =
             [](auto&) {
                 // The row tests no more than that the event is active and leaves anything finer
                 // to the controller's method. OnlyIfFirst keeps it to arrivals on which nothing
                 // above has opened.
                 Attempting("seasonal purchase multiplier popup");
                 Seasonal().TryShowIAPMultiplierPopup(false);
             },
         .OnlyIfFirst = true},
        {.Popup = "SkipItsTutorialPopup",
         .IsDue = [](auto&) { return Controllers().SkipItsController->ShouldShowSkipItsTutorialPopup(); },
         .Open =
             [](auto&) {
                 // This is the one row with an OrElse: when the tutorial is not opened, it is
                 // recorded as seen instead. A change to the due test therefore also changes who
                 // gets marked.
                 Attempting("skip its tutorial popup");
                 Popups().ShowSkipItsTutorialPopup();
             },
         .OrElse = [] { Controllers().UserController->SetSkipItsTutorialSeen(true); }},
        {.Popup = "CheckUsOutOnFacebookPopup",
         .IsDue = [](auto&) { return Controllers().checkUsOutOnFacebookController->ShouldShowFacebookPopup(); },
         .Open =
             [](auto&) {
                 Attempting("check us out on facebook popup");
                 Popups().ShowCheckUsOutOnFacebookPopup();
             }},
        {.Popup = "CyclicEventStarterPopup",
         .IsDue = [](auto&) { return CurrentEvent() && CurrentEvent()->ShouldShowEventStarterPopup(); },
         .Open =
             [](auto&) {
                 // The cyclic event has two rows. Its progress comes first in the table, while
                 // this introduction waits until the seasonal popups and offers have had their
                 // turn.
                 Attempting("event starter popup");
                 CurrentEvent()->ShowEventStarterPopup();
             }},
        {.Popup = "IDFAPopup",
         .IsDue = [](auto&) { return Controllers().IdfaController->ShouldShowIdfaPopup(); },
         .Open = [](const PopupChainVisit& visit) { AskForTrackingConsent(visit); }},

        // Notices, which follow even a popup that wants the arrival to itself.
        {.Popup = "TermsOfServiceUpdatePopup",
         .IsDue = [](auto&) { return !Player().HasUserSeenUpdatedTOS() && Player().GetSessionCount() != 0; },
         .Open =
             [](auto&) {
                 // A session count of 0 keeps the notice away, so it can appear from a count of 1
                 // onwards, and only until the updated terms have been seen.
                 Attempting("updated terms popup");
                 Popups().ShowUpdatedTOSPopup();
             },
         .EvenAfterEnd = true},
        {.Popup = "ProfileAnnouncementPopup",
         .IsDue =
             [](auto&) {
                 return Player().GetUserLevel() > LastLevelWithoutProfile && !Player().HasPlayerSeenProfile();
             },
         .Open =
             [](auto&) {
                 Attempting("profile announcement popup");
                 Popups().ShowProfileAnnouncementPopup();
             },
         .EvenAfterEnd = true},
        {.Popup = "GoldHelpPopup",
         .IsDue = [](auto&) { return GoldHelpClaim::Unpaid() > 0; },
         .Open =
             [this](auto&) {
                 Attempting("gold help popup");
                 // The amount is read once and copied into the claim, so the sum paid is the sum
                 // the popup showed, even if the unpaid amount changes while it is open.
                 const int gold = GoldHelpClaim::Unpaid();
                 Popups().ShowGoldHelpPopup(
                     {.GoldHelp = gold, .OnClaim = {this, [this, gold] { ClaimGoldHelp(gold); }}});
             },
         .EvenAfterEnd = true},
    };
}

void MenuSceneController::ClaimGoldHelp(int gold) {
    // The bar must be frozen before the payment, or its number would jump ahead of the coins. With
    // 500 on the bar and 200 to claim, it holds at 500 while Pay books the gold, and CollectCoin
    // then brings in the 200.
    _goldBarUI->SetGoldBarFreezeStatus(true);
    GoldHelpClaim::Pay(gold);
    _goldBarUI->CollectCoin(gold, true, Vec2(0), {});
}

}  // namespace tandix
