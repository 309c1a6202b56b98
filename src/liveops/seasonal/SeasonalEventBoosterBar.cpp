/*
 * Runs the booster's bar in the event popup: it shows the time left, starts or extends the booster
 * for gold or a video, and sells higher multipliers in a window that folds out. The event
 * controller holds the booster's state, and the bar reads it afresh on each update. Arrange sets
 * what depends on whether the booster runs, then calls OnTimer for the slider and time, which ends
 * in ArrangeButtons. Purchases follow one order: check the gold, spend it, change the event, tell
 * the popup, then arrange. The flags for added time and for a fresh opening are used up by the
 * next ArrangeButtons.
 */
#include "liveops/seasonal/SeasonalEventBoosterBar.h"

#include <fmt/core.h>

#include "ads/rewarded/RVButton.h"
#include "ads/skip_its/SkipItsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/store/StorePopupArgs.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventMainPopup.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* BoosterProduct = "seasonalEventBooster";
constexpr const char* BonusProduct = "seasonalEventBooster_bonusMultiplier";
constexpr const char* MultiplierString = "x<size=150%>";
constexpr float BonusWindowSeconds = 0.25f;

SeasonalEventController& Seasonal() {
    return *Controllers().SeasonalEventController;
}

std::string AddText() {
    return "Add " + TimeController::GetPrettyTimeText(Seasonal().GetBoosterDuration(), false, false);
}

}  // namespace

void SeasonalEventBoosterBar::BuildLayout() {
    const SeasonalEventController& event = Seasonal();
    const Ui status = Column({Label("Booster", Theme::Heading.Sized(44)).Plain(),
                              ProgressBar(0, Theme::Orange).Height(48).FillWidth().Bind(_slider),
                              Label("", Theme::Body.Sized(34)).Named("booster-time").Hidden().Bind(_timer),
                              Label("Not active", Theme::Body.Sized(34)).Bind(_inactiveText)})
                          .Gap(4)
                          .Grow();
    const Ui window =
        Panel(Theme::DarkPanel, {Row({Picture("⚡").Size(64), Label("Raise it to", Theme::Light.Sized(40)),
                                      Label("", Theme::Yellow.Text(46)).Named("bonus-amount").Bind(_bonusAmount).Grow(),
                                      // At the last step the marker stands on the button, which is out of use.
                                      Stack({Button("", Theme::Pay)
                                                 .WithIcon(Icon::Coin)
                                                 .Compact()
                                                 .MinSize(220, 100)
                                                 .Named("bonus-buy")
                                                 .Bind(_bonusBuy)
                                                 .OnTap(this, &SeasonalEventBoosterBar::OnBonusBought),
                                             Label("Top multiplier!", Theme::Yellow.Text(32))
                                                 .Lines(2)
                                                 .NoInput()
                                                 .Hidden()
                                                 .Bind(_limitReached)})})
                                     .Gap(16)
                                     .FillWidth()})
            .Padding({24, 10})
            .FillWidth()
            .Hidden()
            .Bind(_chanceWindow);
    // Formatted once, as the layout is built, from the event's values at that moment.
    const std::string hintText = fmt::format(
        "Every match scores x{} while the booster runs.\nEach start adds {}, up to {} in all.\nWhile it runs, "
        "gold buys a higher multiplier.",
        event.GetRVBoosterMult(), TimeController::GetPrettyTimeText(event.GetBoosterDuration(), false, true),
        TimeController::GetPrettyTimeText(event.GetBoosterMaxTime(), false, true));
    const Ui hint = Panel(Theme::DarkPanel, {Column({Label("How the booster works", Theme::Yellow.Text(40)),
                                                     Label(hintText, Theme::Light.Sized(34)).Lines(4).FillWidth(),
                                                     Button("Got it", Theme::Primary)
                                                         .Compact()
                                                         .Named("booster-hint-close")
                                                         .OnTap(this, &SeasonalEventBoosterBar::OnHintClosed)})
                                                 .Gap(12)
                                                 .FillWidth()})
                        .Padding({24, 16})
                        .FillWidth()
                        .Named("booster-hint-popup")
                        .Hidden()
                        .Bind(_hint);
    // Gold, video and full share a row and start hidden; ArrangeButtons then shows exactly one of
    // them.
    Add(Card(Theme::Cream,
             {
                 hint,
                 Row({Picture("⚡").Size(90), status,
                      Label("", Theme::Amount).Named("booster-multiplier").Bind(_multiplier),
                      Button("?", Theme::Blue)
                          .Compact()
                          .MinSize(90, 90)
                          .Named("booster-hint")
                          .OnTap(this, &SeasonalEventBoosterBar::OnHintButton)})
                     .Gap(16)
                     .FillWidth(),
                 Row({Button(fmt::format("{}   {}", AddText(), event.GetBoosterCoinCost()), Theme::Pay)
                          .WithIcon(Icon::Coin)
                          .Named("booster-gold")
                          .Hidden()
                          .Bind(_gold)
                          .OnTap(this, &SeasonalEventBoosterBar::OnGoldStart),
                      View<RVButton>(AddText()).Named("booster-video").Hidden().Bind(_video),
                      Button("Full", Theme::Grey).Named("booster-full").Hidden().Bind(_inactive),
                      Button("▼", Theme::Purple)
                          .Compact()
                          .MinSize(120, 120)
                          .Named("bonus-open")
                          .Hidden()
                          .Bind(_bonusOpen)
                          .OnTap(this, &SeasonalEventBoosterBar::ToggleBonusWindow)})
                     .Gap(16),
                 window,
             })
            .Gap(10)
            .FillWidth());
    // Comes after the tree, because Bind fills _video there.
    _video->Setup({.Placement = "boosterRV",
                   .Text = AddText(),
                   .ShowSkipItsPopup = Controllers().SkipItsController->GetShowSkipItsButton(),
                   .OnRVWatched = {this, &SeasonalEventBoosterBar::OnVideoWatched}});
}

void SeasonalEventBoosterBar::ShowHint(bool shown) {
    if (_hint) _hint->SetVisible(shown);
}

// The "?" only answers with its click; the explanation beside it stays folded.
void SeasonalEventBoosterBar::OnHintButton() {
    PlayButtonClick();
}

void SeasonalEventBoosterBar::OnHintClosed() {
    PlayButtonClick();
    ShowHint(false);
}

void SeasonalEventBoosterBar::OnEnable() {
    Seasonal().OnUpdateTimers.Add(this, &SeasonalEventBoosterBar::OnTimer);
    Seasonal().OnBoosterReset.Add(this, &SeasonalEventBoosterBar::Arrange);
    // Catches up with whatever changed while the bar was disabled and heard no events.
    Arrange();
}

void SeasonalEventBoosterBar::OnDisable() {
    Seasonal().OnUpdateTimers.RemoveAll(this);
    Seasonal().OnBoosterReset.RemoveAll(this);
}

void SeasonalEventBoosterBar::Arrange() {
    // The slider stands for the whole layout: until it is bound, the other handles are not ready
    // either.
    if (!_slider) return;
    SeasonalEventController& event = Seasonal();
    const bool running = event.IsRVBoosterActive();
    // Remembered so that OnTimer can notice the moment the booster runs out.
    if (running) _wasBoosterActive = true;
    _inactiveText->SetVisible(!running);
    _timer->SetVisible(running);
    if (!running) _slider->SetValue(0);
    // Shows at least the base multiplier, so an idle bar tells what a start would give: a current
    // 0 with a base of 2 reads x2.
    _multiplier->SetText(
        fmt::format("x<size=200%>{}</size>", std::max(event.GetCurrentRVBoosterMult(), event.GetRVBoosterMult())));
    OnTimer(0);
}

void SeasonalEventBoosterBar::OnTimer(int) {
    if (!_slider) return;
    SeasonalEventController& event = Seasonal();
    if (event.IsRVBoosterActive()) {
        const int left = event.GetRemainingTimestampToRVBoosterFinish();
        const int most = event.GetBoosterMaxTime();
        // 900 seconds left of at most 3600 fill a quarter; with no maximum set the bar is simply
        // full.
        _slider->SetValue(most > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(most), 0.0f, 1.0f) : 1);
        _timer->SetText(TimeController::GetPrettyTimeText(left, false, true) + " left");
    } else if (std::exchange(_wasBoosterActive, false)) {
        // The exchange has already cleared the flag, so when Arrange calls OnTimer again this
        // branch is skipped and the two do not call each other forever.
        return Arrange();
    }
    ArrangeButtons();
}

// With `left` booster seconds and the most `most`: room for a whole activation, then only gold up to the most, then
// none; and the bonus steps while it runs.
void SeasonalEventBoosterBar::ArrangeButtons() {
    SeasonalEventController& event = Seasonal();
    const int left = event.GetRemainingTimestampToRVBoosterFinish();
    const int most = event.GetBoosterMaxTime();
    const int duration = event.GetBoosterDuration();
    const bool atMost = event.IsAtMaxBonusMultiplier();

    const bool bonus = event.HasBonusMultipliers() && left > 0;
    _bonusOpen->SetVisible(bonus);
    // The window sells steps for a running booster, so it folds up when the booster ends.
    if (!bonus && _chanceWinOpened) PlayBonusWindow(false);
    _bonusAmount->SetText(MultiplierString + fmt::format("{}", event.GetNextBonusMultiplierAmount()));
    _bonusBuy->SetText(atMost ? "" : fmt::format("{}", event.GetNextBonusMultiplierGoldCost()));
    _bonusBuy->IconPicture().SetVisible(!atMost);
    _limitReached->SetVisible(atMost);
    _bonusBuy->SetInteractable(!atMost);

    // With a maximum of 3600 and a start worth 900, 2700 seconds left still have room for a whole
    // start. From 2701 to 3599 gold can only top up the rest, and at 3600 the bar is full.
    if (left <= most - duration) {
        _inactive->SetVisible(false);
        const SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress();
        const int videos = progress ? progress->rvBoosterActivations : 0;
        if (event.GetUseRvToStartBoosterBar()) {
            // Both limits must leave room, the count of videos and the time already collected;
            // otherwise gold takes the video's place.
            const bool video = videos < event.GetBoosterRVLimit() && left < event.GetBoosterRVMaxTime();
            _video->SetVisible(video);
            _gold->SetVisible(!video);
            // Stays tappable when gold is short, because OnGoldStart then leads to the store.
            _gold->SetInteractable(true);
        } else {
            _video->SetVisible(false);
            _gold->SetVisible(true);
            _gold->SetInteractable(Player().GetGold() >= event.GetBoosterCoinCost());
        }
        // Dropped unused: while a whole start still fits, the bonus window does not open by
        // itself.
        _justOpened = _justAddedTime = false;
        return;
    }
    const bool full = left >= most;
    _inactive->SetVisible(full);
    _video->SetVisible(false);
    _gold->SetVisible(!full);
    _gold->SetInteractable(true);
    if (_justOpened && !atMost) {
        Run(ToggleAtEndOfFrame());
    } else if (_justAddedTime && !atMost && !_chanceWinOpened) {
        // Time was just added and no whole start fits any more, so the multiplier is offered next.
        PlayBonusWindow(true);
    }
    // Cleared on every pass, since this runs on each timer update and would otherwise reopen a
    // window the player has closed.
    _justOpened = _justAddedTime = false;
}

Task SeasonalEventBoosterBar::ToggleAtEndOfFrame() {
    co_await EndOfFrame();
    ToggleBonusWindow();
}

void SeasonalEventBoosterBar::ToggleBonusWindow() {
    PlayBonusWindow(!_chanceWinOpened);
}

// The window unfolds from its top edge while the arrow turns about; the arrow's button stays as it is.
void SeasonalEventBoosterBar::PlayBonusWindow(bool forward) {
    // Changed at once and not when the tween ends, so a tap in the middle of the movement turns it
    // round.
    _chanceWinOpened = forward;
    // Stops a fold still under way, whose completion would otherwise hide a window that has just
    // been reopened.
    _chanceWindow->KillTweens();
    _bonusOpen->KillTweens();
    _bonusOpen->SetText(forward ? "▲" : "▼");
    if (forward) {
        _chanceWindow->SetVisible(true);
        _chanceWindow->GetNode().SetLocalScale({1, 0.01f, 1});
        _chanceWindow->TweenScale(1, BonusWindowSeconds).Ease(Ease::OutBack);
    } else {
        // Hidden only after the fold, so that the movement can be seen.
        _chanceWindow->TweenScale(Vec3(1, 0.01f, 1), BonusWindowSeconds).Ease(Ease::InQuad).OnComplete(this, [this] {
            _chanceWindow->SetVisible(false);
        });
    }
}

void SeasonalEventBoosterBar::OnGoldStart() {
    SeasonalEventController& event = Seasonal();
    const int cost = event.GetBoosterCoinCost();
    if (Player().GetGold() < cost) return DetourThroughStore();
    Player().ConsumeGold(cost, BoosterProduct, BoosterProduct, BoosterProduct, BoosterProduct);
    // Compared before the activation, so it judges the multiplier in force until now. A player
    // whose multiplier already matches or beats the base is not shown the promotion.
    if (event.GetCurrentRVBoosterMult() < event.GetRVBoosterMult()) CheckIapPromo();
    event.ActivateRVBooster();
    // Has to be set before Arrange, which passes it on to ArrangeButtons to open the bonus window.
    _justAddedTime = true;
    TellPopup();
    Arrange();
}

// A video on this bar counts toward the day's limit.
void SeasonalEventBoosterBar::OnVideoWatched() {
    SeasonalEventController& event = Seasonal();
    if (const SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress()) {
        // The record is read-only here, so a copy is raised and handed back through the setter.
        // Without a record nothing is counted, but the booster still starts.
        SeasonalEventProgressDTO changed = *progress;
        ++changed.rvBoosterActivations;
        Player().SetSeasonalEventProgressDTO(changed);
    }
    _justAddedTime = true;
    if (event.GetCurrentRVBoosterMult() < event.GetRVBoosterMult()) CheckIapPromo();
    event.ActivateRVBooster();
    Arrange();
}

void SeasonalEventBoosterBar::OnBonusBought() {
    SeasonalEventController& event = Seasonal();
    const int cost = event.GetNextBonusMultiplierGoldCost();
    // A cost of zero or less means there is no step to buy.
    if (cost <= 0) return;
    if (Player().GetGold() < cost) return DetourThroughStore();
    // The amount is read before the purchase goes through, while the next step is still the one
    // being paid for.
    Player().ConsumeGold(cost, BonusProduct, fmt::format("{}", event.GetNextBonusMultiplierAmount()), BonusProduct,
                         BonusProduct);
    event.PurchasedBonusBoosterMultiplier();
    TellPopup();
    Arrange();
}

// The first booster of a content only records it; later ones promote the bought multiplier once a cooldown.
void SeasonalEventBoosterBar::CheckIapPromo() {
    SeasonalEventController& event = Seasonal();
    UserController& player = Player();
    const std::string key = event.GetEventConfigId();
    if (!player.GetBoosterPurchasedForSeasonalEvent(key)) return player.SetBoosterPurchasedForSeasonalEvent(key);
    const bool spender = player.GetSpenderSegment() != SpenderSegment::NonSpender;
    // Added in 64 bits so that the sum cannot overflow. Seen at 1000 with a cooldown of 600, the
    // promotion is due from 1600 on, and the cooldown depends on whether the player has spent.
    const std::int64_t due = std::int64_t{player.GetUserSawSeasonalEventBoosterIapTimestamp()} +
                             event.GetMultiplierIapOfferCooldown(spender);
    // Without a popup to show it in, the time is not stamped, so the promotion stays due.
    if (ServerNow() < due || !_mainPopup) return;
    player.SetUserSawSeasonalEventBoosterIapTimestamp(ServerNow());
    _mainPopup->ShowIapPromo();
}

void SeasonalEventBoosterBar::DetourThroughStore() {
    auto* popup = dynamic_cast<SeasonalEventMainPopup*>(Popups().GetCurrentActivePopup());
    // With the event popup on top, the popup closes itself for the store; from anywhere else the
    // store opens directly.
    if (!popup) return Popups().TriggerOpenStore();
    popup->CloseForStore();
}

void SeasonalEventBoosterBar::TellPopup() {
    if (auto* popup = dynamic_cast<SeasonalEventMainPopup*>(Popups().GetCurrentActivePopup()))
        popup->OnBoosterMultiplierUpdated();
}

}  // namespace tandix
