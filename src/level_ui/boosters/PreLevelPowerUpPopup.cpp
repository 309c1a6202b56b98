/*
 * Builds the popup shown before a level, for ordinary levels and for dated challenge levels, and
 * starts the level from it. The date in the arguments decides which controls are built, and
 * CostsToReplay and ReplayPrice decide whether a challenge start is free, costs gold or needs a
 * video. The ways to start meet in Play. Side trips to the store, the booster offer or the streak
 * info close this popup and carry a Reopen action, which brings it back with the same arguments.
 */
#include "level_ui/boosters/PreLevelPowerUpPopup.h"

#include <fmt/core.h>

#include "ads/rewarded/RVButton.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/lives/LifeController.h"
#include "events/treasure_quest/TrasureQuestProgressPowerupView.h"
#include "level_ui/boosters/BuyPowerUpPopup.h"
#include "level_ui/boosters/CrownRushInfoPopup.h"
#include "level_ui/boosters/CrownRushPanel.h"
#include "level_ui/boosters/PreLevelPowerUpItemUI.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/daily_challenge/DailyChallengeDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

int ReplayPrice() {
    return Controllers().ConfigController->DailyChallengeConfig->expiredCoinCost;
}

/// What a start costs, pinned to the button that starts it.
Ui StartCost() {
    const bool isInfinite = Controllers().LifeController->IsLifeInfinite();
    // Infinite lives are checked first, so their icon replaces the price of 1 whether the player
    // is on energy or hearts.
    if (isInfinite) return Picture(Icon::HeartInfinite).Size(120).Pin(Anchor::TopRight, -20, -16);
    const bool usesEnergy = Controllers().UserController->GetEnergyABStatus() == 1;
    const UiList cost = {Picture(usesEnergy ? Icon::Energy : Icon::Heart).Size(120),
                         Label("1", Theme::Heading.Sized(50))};
    return Stack(cost).Pin(Anchor::TopRight, -20, -16);
}

}  // namespace

void PreLevelPowerUpPopup::ArrangePopup() {
    const auto& args = Args<PreLevelPowerUpPopupArgs>();
    // A default DateTime marks an ordinary level; any other value makes this a challenge.
    const bool isChallenge = args.SelectedDate != DateTime{};
    const UiList content = {
        // A challenge level does not count for the race, so its streak is not at stake there.
        isChallenge ? Ui() : View<TrasureQuestProgressPowerupView>(),
        _hasCrownRushPanel ? BuildCrownRushPanel() : Ui(),
        BuildBoosters(),
        isChallenge ? BuildDailyPlayControls() : BuildPlayButton({this, &PreLevelPowerUpPopup::OnPlayButtonClicked}),
    };
    const DialogUi dialog = Dialog(isChallenge ? DailyChallengeController::GetLongDateString(args.SelectedDate)
                                               : fmt::format("Level {}", args.Level),
                                   content);
    if (args.ShowCloseButton) dialog.OnClose(this, &PreLevelPowerUpPopup::OnCloseButtonClicked);
    Add(dialog);

    // Runs after the content is built, since BuildBoosters fills this list. Preparing a button
    // drops a kind that has run out, so the check after it does not make the play button shine for
    // an empty stock.
    for (PreLevelPowerUpItemUI* booster : _preLevelPowerUpItemUIList) {
        booster->PreparePreLevelPowerUpItemUI();
        if (booster->IsPowerUpSelected()) ShinePlayBtn();
    }
}

Ui PreLevelPowerUpPopup::BuildCrownRushPanel() {
    const Ui info = IconButton(Icon::Info)
                        .Size(120)
                        .Named("ufo-info")
                        .OnTap(this, &PreLevelPowerUpPopup::OnCrownRushInfoButtonClicked);
    // The info button is handed to the panel, which places it at its right end, while the tap
    // still comes back to this popup.
    return View<CrownRushPanel>(Controllers().UserController->GetCrownRushTier(), info).FillWidth();
}

Ui PreLevelPowerUpPopup::BuildBoosters() {
    UiList boosters;
    for (const PowerUpTypes type : {PowerUpTypes::Magnet, PowerUpTypes::ExtraTime}) {
        const char* name = Controllers().PowerUpController->GetAppropriatePowerUpConfigFromType(type)->PowerUpName;
        const Ui button = View<PreLevelPowerUpItemUI>(*this, type).Bind(_preLevelPowerUpItemUIList);
        boosters.push_back(Column({button, Label(name, Theme::Strong.Sized(40)).SingleLine()}).Gap(10).Width(290));
    }
    return Well({Label("Select boosters", Theme::Strong), Row(boosters).Gap(20)}).Gap(28);
}

Ui PreLevelPowerUpPopup::BuildPlayButton(Action onTap, int price) {
    // The price only changes the look of the button. The gold itself is taken in
    // OnDailyPlayButtonClicked.
    const ButtonUi button = price > 0 ? GoldButton("Play", std::to_string(price)) : Button("Play").FontSize(80);
    return button.Size(540, 176).Named("play").Bind(_playButton).OnTap(std::move(onTap)).With(StartCost());
}

Ui PreLevelPowerUpPopup::BuildDailyPlayControls() {
    const Action onTap{this, &PreLevelPowerUpPopup::OnDailyPlayButtonClicked};
    const Ui caption =
        Label("Play " + DailyChallengeController::GetLongDateString(Args<PreLevelPowerUpPopupArgs>().SelectedDate),
              Theme::Strong);
    // A day still to come is shown, but cannot be played yet.
    const DateTime today = Controllers().TimeController->GetServerLocalDateTime().Date();
    if (Args<PreLevelPowerUpPopupArgs>().SelectedDate.Date() > today) return caption;
    // From here on the day is today or past. A free start comes first, then one for gold, and a
    // replay with a price of 0 or less falls through to the video.
    if (!CostsToReplay()) return Column({caption, BuildPlayButton(onTap)}).Gap(32);
    if (ReplayPrice() > 0) return Column({caption, BuildPlayButton(onTap, ReplayPrice())}).Gap(32);

    // Bound to the same handle as the ordinary play button, so ShinePlayBtn works on either one.
    const auto video = View<RVButton>("Play").Size(540, 176).Named("play-video").Bind(_playButton).With(StartCost());
    video->Setup(
        {.Placement = "DailyChallengePlay", .OnRVWatched = {this, &PreLevelPowerUpPopup::OnRewardedVideoWatched}});
    return Column({caption, video}).Gap(32);
}

bool PreLevelPowerUpPopup::CostsToReplay() const {
    const auto& args = Args<PreLevelPowerUpPopupArgs>();
    // Today's challenge is free even with HasReplayCost set; the same arguments with yesterday's
    // date cost a replay. Comparing whole days leaves out the time of day.
    return args.HasReplayCost &&
           args.SelectedDate.Date() != Controllers().TimeController->GetServerLocalDateTime().Date();
}

void PreLevelPowerUpPopup::ShinePlayBtn() {
    _playButton->SetShining(true);
}

Action PreLevelPowerUpPopup::Reopen() const {
    // A copy, because the action runs after this popup has closed. The open callback is cleared in
    // it, so it does not run a second time on return; the close and play callbacks stay.
    PreLevelPowerUpPopupArgs args = Args<PreLevelPowerUpPopupArgs>();
    args.OnPopupOpen = {};
    args.IsNewCanvas = false;
    return {Unowned, [args] { Popups().ShowPreLevelPowerUpPopup(args); }};
}

void PreLevelPowerUpPopup::OnPlayButtonClicked() {
    PlayClickButtonAudio();
    StoreChoice();
    Play();
}

void PreLevelPowerUpPopup::OnDailyPlayButtonClicked() {
    PlayClickButtonAudio();
    // The cost is worked out again at the tap, not remembered from when the button was built.
    if (CostsToReplay()) {
        UserController& user = *Controllers().UserController;
        // Gold equal to the price is enough: 100 gold pays a price of 100. With 99 nothing is
        // taken and the level does not start; the store opens, and Reopen brings the player back
        // to try again.
        if (user.GetGold() < ReplayPrice()) {
            return ClosePopup(false, LevelExits::VisitStore(ShowStoreLocations::DailyChallenge, Reopen()));
        }
        const std::string product = "replayDailyChallenge";
        if (ReplayPrice() > 0) user.ConsumeGold(ReplayPrice(), product, product, product, product);
    }
    Play();
}

void PreLevelPowerUpPopup::OnRewardedVideoWatched() {
    Play();
}

void PreLevelPowerUpPopup::Play() {
    // The callback is called from the arguments while the popup is still open, and the close
    // follows.
    Args<PreLevelPowerUpPopupArgs>().OnPlayButtonClicked();
    ClosePopup();
}

// The buttons have edited it already; setting it once more asks for a save if the last one is a while ago.
void PreLevelPowerUpPopup::StoreChoice() {
    UserController& user = *Controllers().UserController;
    user.SetLastSelectedPreLevelPowerUps(user.GetLastSelectedPreLevelPowerUps());
}

void PreLevelPowerUpPopup::OnCloseButtonClicked() {
    // The choice is stored before the base class closes the popup, so backing out keeps the
    // selected boosters.
    StoreChoice();
    Popup::OnCloseButtonClicked();
}

// After a finished level nothing would follow a plain close, and the player would be left before an empty tray.
void PreLevelPowerUpPopup::OnHandleBackButton() {
    const auto& args = Args<PreLevelPowerUpPopupArgs>();
    const bool isInLevel = args.ShowPreLevelPowerUpLocation == ShowPreLevelPowerUpLocations::InGame;
    // The back button is ignored only when three things hold together: the popup is shown in a
    // level, has no close button and has no close callback. Any one of the others gives the player
    // somewhere to go.
    if (!isInLevel || args.ShowCloseButton || args.OnPopupClose) OnCloseButtonClicked();
}

void PreLevelPowerUpPopup::OnCrownRushInfoButtonClicked() {
    CrownRushInfoPopupArgs info{.Level = Args<PreLevelPowerUpPopupArgs>().Level, .ShowCloseButton = true};
    // Closing the info popup runs Reopen, so the player returns here. It is taken before
    // ClosePopup because it reads this popup's arguments.
    info.OnPopupClose = Reopen();
    ClosePopup(false, {this, [info] { Popups().ShowCrownRushInfoPopup(info); }});
}

void PreLevelPowerUpPopup::ShowBuyPowerUpPopup(PowerUpTypes type) {
    // The place is passed on because the offer picks its store location by it: from a level, a
    // player short of gold arrives at the store with PowerUpInGame, otherwise with
    // PowerUpMainMenu.
    const bool isInLevel =
        Args<PreLevelPowerUpPopupArgs>().ShowPreLevelPowerUpLocation == ShowPreLevelPowerUpLocations::InGame;
    BuyPowerUpPopupArgs buy{
        .PowerUpType = type,
        .ShowBuyPowerUpLocation = isInLevel ? ShowBuyPowerUpLocations::InGame : ShowBuyPowerUpLocations::MainMenu};
    // Reopen builds the popup anew, so a pack just bought shows up in the stock of its button.
    buy.OnPopupClose = Reopen();
    ClosePopup(false, {this, [buy] { Popups().ShowBuyPowerUpPopup(buy); }});
}

}  // namespace tandix
