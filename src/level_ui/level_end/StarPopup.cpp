/*
 * Lets the player multiply the stars of a won level by stopping a pointer that sweeps over a
 * coloured bar. Each move of the pointer stores the multiplier under it, and stopping the sweep
 * freezes that value for the payment. The video button and the pro pass button both end in
 * ClaimMultipliedStars, which pays through the level's callback before the stars fly to the
 * counter and the popup closes. The plain claim pays with a multiplier of 1 and closes at once.
 * The flight is only for show: the amount paid doesn't depend on it.
 */
#include "level_ui/level_end/StarPopup.h"

#include <fmt/core.h>
#include <algorithm>

#include "ads/AdvertisementController.h"
#include "ads/rewarded/RVButton.h"
#include "ads/skip_its/SkipItsController.h"
#include "ads/skip_its/UseSkipItsButton.h"
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "core/config/ConfigController.h"
#include "core/support/SupportLogController.h"
#include "level_ui/common/Flight.h"
#include "level_ui/common/Pieces.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Saturating.h"
#include "ranking/pro_pass/ProPassController.h"

namespace tandix {
namespace {

constexpr const char* Placement = "StarOffer";
constexpr int MostFlights = 15;
/// A video that stayed open this long counts as watched, even when its reward was never reported.
constexpr int TrustedVideoSeconds = 5;

// The bar has a scale of its own, on which the indicator turns a little before the ends.
constexpr float SweepEnd = 630;
constexpr float BarEnd = 700;
// Turns steps of the bar's scale into layout units: the 1400 steps from end to end become 770.
constexpr float UnitsPerStep = 0.55f;

// `above` is the left edge of a band, and a pointer exactly on it already belongs to the next
// band.
struct Band {
    float above;
    int normal;
    int daily;
    const Swatch& swatch;
};

/// From right to left.
constexpr Band Bands[] = {
    {555, 2, 3, Theme::Blue},    {368, 3, 5, Theme::Green},  {138, 4, 7, Theme::Orange},   {-142, 5, 9, Theme::Pink},
    {-372, 4, 7, Theme::Orange}, {-555, 3, 5, Theme::Green}, {-BarEnd, 2, 3, Theme::Blue},
};

// Walks leftwards until the pointer lies right of a band's edge, so the table must keep its edges
// in falling order. At 400 it passes 555 and stops at 368, which gives x3, or x5 on a daily
// challenge. The last edge is never compared, so whatever lies further left stays in the last
// band.
size_t BandAt(float x) {
    size_t index = 0;
    while (index + 1 < std::size(Bands) && x <= Bands[index].above) ++index;
    return index;
}

}  // namespace

int StarPopup::GetMultiplier(float indicatorX, bool isDailyChallenge) {
    const Band& band = Bands[BandAt(indicatorX)];
    return isDailyChallenge ? band.daily : band.normal;
}

void StarPopup::ArrangePopup() {
    const auto& args = Args<StarPopupArgs>();
    _hasProPass = Controllers().ProPassController->HasProPass();
    _shownStars = args.StarCount;

    UiList content = {BuildCounter()};
    if (Controllers().ConfigController->ScoreComparisonABStatus == 1 && !args.IsDailyChallenge) {
        content.push_back(
            Label(fmt::format("Your score is better than\n{}% of other players!", args.ScoreComparisonPercentage)));
    }
    content.push_back(BuildMultiplierBar());
    content.push_back(BuildClaimButtons());
    Add(PopupColumn({Dialog("Stars Earned", content).Ribbon(Theme::Orange)}));
    _claimX3Button->SetPartSizes(68, 96);
    // Comes last, as it moves the pointer and the bands and writes on the claim button, which the
    // lines above create.
    StartGamificationSequence();
}

Ui StarPopup::BuildCounter() {
    const UiList star = {Rays(760), Picture(Icon::Star).Size(320).Bind(_starIcon), Sparkles()};
    return Column({Stack(star).Size(520, 330),
                   Label(std::to_string(_shownStars), Theme::Huge.Sized(140)).Bind(_starCountText)})
        .Gap(0);
}

Ui StarPopup::BuildMultiplierBar() {
    const Ui bar = Panel(Theme::PillPanel.Rounded(30)).Size(2 * BarEnd * UnitsPerStep + 14, 128).Margin({0, 0, 0, 64});
    float right = BarEnd;
    for (const Band& band : Bands) {
        const float width = (right - band.above) * UnitsPerStep;
        const int multiplier = Args<StarPopupArgs>().IsDailyChallenge ? band.daily : band.normal;
        const Ui label = Label(fmt::format("x{}", multiplier), band.swatch.Text(20 + width * 0.3f)).SingleLine();
        const float middle = (right + band.above) / 2 * UnitsPerStep;
        bar.With(Panel(band.swatch.Plate(22, 10), {label})
                     .Padding({2, 0, 2, 10})
                     .Size(width - 2, 114)
                     .Pin(Anchor::Center, middle)
                     .Bind(_bands));
        right = band.above;
    }
    return bar.With(Picture(Icon::Pointer).Size(104).Rotation(180).Pin(Anchor::Bottom, 0, -34).Bind(_indicator));
}

Ui StarPopup::BuildClaimButtons() {
    const Ui buttons = Column().Gap(20).Bind(_buttons);
    // With a pro pass there is no video button and no plain claim, so `_videoButton` and
    // `_claimX1Button` stay empty. `_claimX3Button` is bound either way, because the sweep writes
    // its text.
    if (_hasProPass) {
        const Ui claim = Button("", Theme::Primary)
                             .WithIcon(Icon::ProPass)
                             .Size(660, 170)
                             .Shine()
                             .Named("claim-multiplied")
                             .Bind(_claimX3Button)
                             .OnTap(this, &StarPopup::OnClaimWithProPassClicked);
        return buttons.With(claim).With(Label("Free with your Pro Pass!", Theme::Strong.Sized(44)));
    }

    const auto video = View<RVButton>("", Theme::Primary)
                           .Size(660, 170)
                           .Named("claim-multiplied")
                           .Bind(_claimX3Button)
                           .Bind(_videoButton);
    // A reported reward only pays, while a watched video also logs the collection and starts the
    // flight. Whichever comes first pays, and the other finds it done.
    video->Setup({.Placement = Placement,
                  .CountsAfterSeconds = TrustedVideoSeconds,
                  .WaitsFromStart = false,
                  .DimsIconWhileWaiting = true,
                  .UseSkipIts = UsesSkipIt(),
                  .SkipItNeedsAd = true,
                  .SkipItSource = "star_popup",
                  .OnRVWatched = {this, &StarPopup::OnMultipliedStarsEarned},
                  .OnRewardReported = {this, &StarPopup::PayMultipliedStars},
                  .OnMissed = {this, &StarPopup::OnVideoMissed},
                  .OnFailed = {this, [this] { SetButtonsInteractableStatus(true); }},
                  .OnButtonClicked = {this, &StarPopup::OnClaimX3StarButtonClicked}});
    const auto toggle = View<UseSkipItsButton>();
    toggle->Setup(UseSkipItLocations::StarMultiplierPopup, {video.Get(), &RVButton::SetUseSkipIts});
    return buttons.With(ButtonUi(video.Get()).Shine())
        .With(toggle)
        .With(Button("Claim", Theme::Secondary)
                  .Compact()
                  .MinSize(360, 120)
                  .Named("claim")
                  .Bind(_claimX1Button)
                  .OnTap(this, &StarPopup::OnClaimX1StarButtonClicked));
}

void StarPopup::StartGamificationSequence() {
    // Ends a sweep left from an earlier call; two of them would fight over the pointer and the
    // multiplier.
    _gamificationSequence.Kill();
    PlaceIndicator(SweepEnd);
    _gamificationSequence = Animate(SweepEnd, -SweepEnd, 0.8f, [this](float x) { PlaceIndicator(x); })
                                .Ease(Ease::InOutSine)
                                .Yoyo(Tween::Forever);
}

void StarPopup::PlaceIndicator(float x) {
    _indicator->SetOffset({x * UnitsPerStep, 0});
    // `_bands` was filled in the order of the table, so one index fits both. The band under the
    // pointer is shifted by 14, and the others go back to 0.
    for (size_t i = 0; i < _bands.size(); ++i) _bands[i]->SetOffset({0, i == BandAt(x) ? 14 : 0});
    _claimMultiplier = GetMultiplier(x, Args<StarPopupArgs>().IsDailyChallenge);
    _claimX3Button->SetText(fmt::format("Claim x{}", _claimMultiplier));
}

bool StarPopup::UsesSkipIt() const {
    return Controllers().SkipItsController->UsesSkipItsAt(UseSkipItLocations::StarMultiplierPopup);
}

void StarPopup::SetButtonsInteractableStatus(bool interactable) {
    _buttons->SetInteractable(interactable);
}

void StarPopup::OnHandleBackButton() {
    // Back acts as the plain claim. It does nothing with a pro pass, where that button is missing,
    // or while the buttons are locked.
    if (_claimX1Button && _claimX1Button->IsInteractableInHierarchy()) OnClaimX1StarButtonClicked();
}

void StarPopup::OnClaimX1StarButtonClicked() {
    PlayClickButtonAudio();
    SetButtonsInteractableStatus(false);
    _gamificationSequence.Kill();
    Claim(1);
}

void StarPopup::OnClaimX3StarButtonClicked() {
    Controllers().SupportLogController->Log("OnClaimX3StarButtonClicked", "StarPopup");
    _gamificationSequence.Kill();
    // While the video button can't pay yet, the buttons stay usable, so the player can still take
    // the plain claim instead.
    if (_videoButton->CanPay()) SetButtonsInteractableStatus(false);
}

void StarPopup::OnClaimWithProPassClicked() {
    Controllers().SupportLogController->Log("OnClaimX3StarButtonClicked", "StarPopup");
    PlayClickButtonAudio();
    _gamificationSequence.Kill();
    SetButtonsInteractableStatus(false);
    Controllers().ProPassController->IncrementProBadgeUses();
    ClaimMultipliedStars();
}

void StarPopup::OnMultipliedStarsEarned() {
    Product reward;
    reward.items.emplace_back("star", ExtraStars());
    Controllers().AnalyticsController->RewardVideoCollect(
        Placement, Controllers().AdvertisementController()->LastLoadedRewardedVideoNetworkName, reward);
    ClaimMultipliedStars();
}

void StarPopup::OnVideoMissed() {
    SetButtonsInteractableStatus(true);
    StartGamificationSequence();
}

int StarPopup::ExtraStars() const {
    // The counter already shows the plain stars, hence one less: 40 stars at x5 give 160 extra.
    // The product is taken in 64 bits, so that a huge count is clamped instead of overflowing.
    return ClampToInt(int64_t{Args<StarPopupArgs>().StarCount} * (_claimMultiplier - 1));
}

// The stars are the player's as soon as the video has paid, even while it is still on screen: a game closed before
// the ad is, or while the stars fly, keeps them.
void StarPopup::PayMultipliedStars() {
    // The flag is set before the callback runs, so a later report or claim pays nothing more.
    if (!std::exchange(_isPaid, true)) Args<StarPopupArgs>().OnClaim(_claimMultiplier);
}

void StarPopup::ClaimMultipliedStars() {
    PayMultipliedStars();
    Run(StartCollectStars());
}

Task StarPopup::StartCollectStars() {
    Controllers().AudioController->ResetStarCollectPitch();
    // With 40 extra stars, 15 fly and each is worth 40 / 15 = 2, which brings the counter up by
    // 30. With none, the loop and its division are skipped.
    const int flights = std::min(ExtraStars(), MostFlights);
    Tween lastFlight;
    for (int i = 0; i < flights; ++i) {
        lastFlight = FlyStar(ExtraStars() / flights);
        co_await Seconds(0.05f);
    }
    co_await lastFlight;
    // Makes up for what the whole-number division dropped, such as the last 10 of 40 extra stars.
    _starCountText->SetText(int64_t{Args<StarPopupArgs>().StarCount} + ExtraStars());
    co_await Seconds(0.3f);
    ClosePopup();
}

Tween StarPopup::FlyStar(int worth) {
    Rng& chance = Random::Cosmetic();
    const Vec2 scatter{chance.Range(-40.0f, 40.0f), chance.Range(-40.0f, 40.0f)};
    const Flight flight{
        .from = _claimX3Button->CanvasPosition() + scatter, .seconds = 0.8f, .scalings = {{1.6f, 0.2f}, {1.2f, 0.6f}}};
    // Counts the stars on landing, not at launch, so the number climbs with each arrival.
    const auto arrive = [this, worth] {
        _shownStars = SaturatingAdd(_shownStars, worth);
        _starCountText->SetText(_shownStars);
        Controllers().AudioController->PlayStarCollectSound();
    };
    return FlyInto(*_starIcon, *this, flight, {this, arrive});
}

void StarPopup::Claim(int multiplier) {
    Args<StarPopupArgs>().OnClaim(multiplier);
    ClosePopup();
}

}  // namespace tandix
