/*
 * Builds the pause popup of an ordinary level or a daily challenge and carries out what the player
 * picks there. Continue, the close button and back share one path, which asks for an interstitial,
 * closes, and then lets the level run. Replay and leave first go through the quit confirmation,
 * whose answer may come after the popup has gone, so their functions take a popup that may be
 * null. A replay then leads past a check of the lives to the booster choice, which starts the new
 * attempt when it closes.
 */
#include "level_ui/pause/PauseGamePopup.h"

#include <fmt/core.h>
#include <algorithm>

#include "ads/interstitial/InterstitialController.h"
#include "core/ControllerManager.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/lives/LifeController.h"
#include "level_ui/boosters/BoosterButton.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "level_ui/eye_break/EyeBreakController.h"
#include "level_ui/hud/ResumeGameController.h"
#include "level_ui/pause/PauseButtons.h"
#include "level_ui/pause/QuitGameConfirmPopup.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventCycleController.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr float AdFreeBadgeDrop = 112;

/// Shows what the player owns, and leaves taps to the price button below it.
class OwnedBooster : public BoosterButton {
public:
    explicit OwnedBooster(PowerUpTypes type) : BoosterButton(type, 180) {}

private:
    void OnCreate() override {
        SetBlocksInput(false);
        _usePowerUpButton->SetWidgetName("owned-" + NameOf(GetPowerUpType()));
        // A purchase leaves the pause popup open, so the amount has to be redrawn when it happens.
        Controllers().PowerUpController->PowerUpBought.Add(this, &OwnedBooster::ArrangePowerUpUI);
        Prepare();
        const UserController& user = *Controllers().UserController;
        if (user.IsAdsRemoved() || user.IsBattlePassPremiumPurchased()) _amount->SetOffset({0, -AdFreeBadgeDrop});
    }
    void OnPowerUpButtonClicked() override {}
    std::string StockText() const override { return std::to_string(Stock()); }
    /// Only reads: a kind the record lacks counts 0 here, and stays lacking.
    int Stock() const override {
        const std::vector<PowerUpDTO>& owned = Controllers().UserController->GetPowerUpList();
        const auto entry = std::ranges::find(owned, GetPowerUpType(), &PowerUpDTO::powerUpType);
        return entry == owned.end() ? 0 : entry->powerUpAmount;
    }
};

void ShowPauseInterstitial(const PausePopupArgs& args) {
    const char* placement = args.SelectedDate == DateTime{} ? "PauseGame" : "DailyChallengePauseGame";
    Controllers().InterstitialController->ShowInterstitial(InterstitialType::PauseGame, placement);
}

void LoseEventProgress(const PausePopupArgs& args) {
    if (auto* event = Controllers().EventCycleController->GetCurrentEventController()) event->LevelQuit(args.TimeLeft);
}

void ReturnHome(Popup* popup, const PausePopupArgs& args) {
    // Closes with the record's own callback, so the level is let go before the ad and the way
    // home.
    if (popup) popup->ClosePopup();
    ShowPauseInterstitial(args);
    LoseEventProgress(args);
    args.OnReturnHome();
}

/// The level stays paused until the last popup on the way has closed. Were it to run on, its clock could run out, and
/// the time-up popup would greet the new attempt.
Action ResumeAnd(const PausePopupArgs& args, const Action& wayOut, bool showsInterstitial) {
    // Captures copies, since the popup whose arguments these are has been closed by the time a
    // later popup runs this. The level is released first, then comes the ad, then the way out.
    return {Unowned, [=] {
                args.OnPopupClose();
                if (showsInterstitial) ShowPauseInterstitial(args);
                wayOut();
            }};
}

void PickBoostersAndReplay(const PausePopupArgs& args, bool showsInterstitial) {
    PreLevelPowerUpPopupArgs preLevel = LevelExits::PreLevelArgs(args.SelectedDate);
    preLevel.OnPopupClose = ResumeAnd(args, args.OnReplay, showsInterstitial);
    Popups().ShowPreLevelPowerUpPopup(preLevel);
}

void Replay(Popup* popup, const PausePopupArgs& args) {
    // The empty callback replaces the record's own, which would let the level run on while the
    // next popups are open.
    if (popup) popup->ClosePopup(true, [] {});
    LoseEventProgress(args);
    // Without a life, the life popup is given two ways on: to the booster choice without an
    // interstitial, or home with one. The event is told of the quit before either.
    if (!Controllers().LifeController->IsLifeEmpty()) return PickBoostersAndReplay(args, true);
    LevelExits::AskForLife(ShowLifePopupLocations::InGame, {Unowned, [args] { PickBoostersAndReplay(args, false); }},
                           ResumeAnd(args, args.OnReturnHome, true));
}

}  // namespace

void PauseGamePopup::ArrangePopup() {
    const auto& args = Args<PausePopupArgs>();
    const PauseButtons buttons{.onResume = {this, &PauseGamePopup::OnContinueButtonClicked},
                               .onReplay = {this, [this] { AskToLeave(Replay); }},
                               .onLeave = {this, [this] { AskToLeave(ReturnHome); }},
                               .leavesToCalendar = args.SelectedDate != DateTime{}};
    UiList content = {Well({BuildBooster(PowerUpTypes::Hint), BuildBooster(PowerUpTypes::FreezeTime)})
                          .Horizontal()
                          .Gap(24)
                          .AlignItems(Align::Start),
                      buttons.Build()};
    // OnEyeBreakButtonClicked uses the controller without a check of its own, relying on the
    // button existing only under this condition.
    if (args.EyeBreakController && args.EyeBreakController->IsEyeBreakOptInAvailable) {
        content.push_back(Button("Take an Eye Break", Theme::Purple)
                              .WithIcon(Icon::Eye)
                              .FontSize(52)
                              .Size(764, 144)
                              .Named("eye-break")
                              .Bind(_eyeBreakButton)
                              .OnTap(this, &PauseGamePopup::OnEyeBreakButtonClicked));
    }
    Add(PopupColumnBelowHud(
        {View<GoldCounter>(), Dialog("Paused", content).OnClose(this, &PauseGamePopup::OnContinueButtonClicked)}));
}

Ui PauseGamePopup::BuildBooster(PowerUpTypes type) {
    const PowerUpConfig& config = *Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(type);
    const auto owned = View<OwnedBooster>(type);
    const Ui booster =
        Column({Label(config.PowerUpName, Theme::Strong.Sized(46)).SingleLine(), owned}).Gap(18).Width(340);
    // A locked booster is shown, but gets no price button and so can't be bought from here.
    if (!owned->IsPowerUpUnlocked()) return booster;

    const ButtonUi buy = GoldButton(fmt::format("+{}", PowerUpController::PackSize),
                                    std::to_string(config.PowerUpRequiredGoldAmount), 48);
    return booster.With(
        buy.Compact().Size(330, 124).Named("buy-" + BoosterButton::NameOf(type)).OnTap(this, [this, type] {
            TryBuyPowerUp(type);
        }));
}

void PauseGamePopup::OnContinueButtonClicked() {
    PlayClickButtonAudio();
    ShowPauseInterstitial(Args<PausePopupArgs>());
    // Resume is the closing callback and takes the place of `OnPopupClose`, which it calls itself,
    // so the level stands still until the popup has closed.
    ClosePopup(true, {this, &PauseGamePopup::Resume});
}

void PauseGamePopup::Resume() {
    const auto& args = Args<PausePopupArgs>();
    if (args.EyeBreakController) args.EyeBreakController->OnGamePause(false);
    args.OnPopupClose();
    if (args.ResumeGameController) args.ResumeGameController->PlayResumeGameEffects();
}

// The answer may come when this popup is gone, after the treasure quest has shown its loss.
void PauseGamePopup::AskToLeave(WayOut wayOut) {
    PlayClickButtonAudio();
    // The copy of the arguments outlives the popup, and the handle turns null once the popup is
    // gone, which the ways out check for.
    const auto leave = [wayOut, popup = Handle<Popup>(this), args = Args<PausePopupArgs>()] { wayOut(popup, args); };
    QuitGameConfirmPopup::AskOver(*this, {Unowned, leave});
}

void PauseGamePopup::TryBuyPowerUp(PowerUpTypes type) {
    PlayClickButtonAudio();
    PowerUpController& boosters = *Controllers().PowerUpController;
    // Gold equal to the price is enough: at a price of 100, a player with 100 buys and stays here,
    // while one with 99 is sent to the store.
    if (Controllers().UserController->GetGold() >=
        boosters.GetAppropriatePowerUpConfigFromType(type)->PowerUpRequiredGoldAmount) {
        return boosters.BuyPowerUp(type, "pause-booster");
    }
    // This popup closes for the visit, so coming back from the store shows a new one from a copy
    // of the same arguments.
    const Action reopen{Unowned, [args = Args<PausePopupArgs>()] { Popups().ShowPauseGamePopup(args); }};
    ClosePopup(true, LevelExits::VisitStore(ShowStoreLocations::PowerUpInGame, reopen));
}

void PauseGamePopup::OnEyeBreakButtonClicked() {
    PlayClickButtonAudio();
    // Locked before the count goes up, so that a second tap during the closing doesn't count
    // twice.
    _eyeBreakButton->SetInteractable(false);
    Controllers().UserController->IncrementPlayerOptedInToAdBreak();
    const auto& args = Args<PausePopupArgs>();
    // Resume isn't called on this way; the eye break is handed `OnPopupClose` instead.
    ClosePopup(true, {this, [&args] { args.EyeBreakController->ShowEyeBreak(args.OnPopupClose); }});
}

}  // namespace tandix
