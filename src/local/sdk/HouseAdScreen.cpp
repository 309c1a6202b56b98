/*
 * Shows a house ad either as a full screen with a countdown or as a banner strip. For the full
 * screen, Show creates the canvas and the view, BuildLayout fills the handles that the countdown
 * and the orbiting props then use, and Close takes it all down. Game time is held from OnCreate to
 * Close, so everything that moves here is timed by real time. The caller sets OnRewarded and
 * OnClosed on the screen that Show returns.
 */
#include "local/sdk/HouseAdScreen.h"

#include <cmath>
#include <numbers>

#include "local/sdk/HouseAds.h"
#include "local/sdk/StandInPictures.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// A prop 160 wide reaches 410 + 80 = 490 sideways and 380 + 80 = 460 upwards, just within half of
// the 1000 by 940 stage.
constexpr Vec2 OrbitRadii{410, 380};
// One full turn takes 2π / 0.6, about 10.5 seconds.
constexpr double OrbitSpeed = 0.6;  // radians a second
constexpr float BannerHeight = 150;

Ui AdTag() {
    return Panel(PanelStyle::Flat(Theme::Yellow.base, 12), {Label("AD", Theme::Strong.Sized(30))}).Padding({14, 2});
}

}  // namespace

HouseAdScreen& HouseAdScreen::Show(const HouseAd& ad, bool isRewarded) {
    Canvas* canvas = Canvas::Create(Scenes::PersistentRoot(), CanvasLayer::System, "HouseAd");
    // The ground goes on the canvas itself, not in the safe area, so its colour also fills the
    // edges that the view keeps clear of.
    canvas->Add(Ground({ad.hue.base, ad.hue.ink}));
    return *canvas->SafeArea().Add(View<HouseAdScreen>(ad, isRewarded).Fill());
}

void HouseAdScreen::BuildLayout() {
    const Ui stage =
        Stack({Rays(1300, Color::Hex(0xFFF3B0)), Picture(_ad.hero).Size(520).Bob(), Sparkles()}).Size(1000, 940);
    // Going through all props once per copy binds them as a, b, c, a, b, c. OnUpdate spaces the
    // six evenly, so the two of a pair, three places apart, face each other across the hero.
    for (int copy = 0; copy < 2; ++copy) {
        for (const char* prop : _ad.props)
            stage->Add(Picture(prop).Size(160).Pin(Anchor::Center).Wiggle().Bind(_props));
    }
    const Ui topBar = Row({
        Pill({AdTag(), Label(Theme::Small).Bind(_status)}).Gap(18).Height(92),
        Spacer(),
        CloseButton().OnTap(this, &HouseAdScreen::Close).Hidden(!_isRewarded).Bind(_closeButton),
    });
    Column({
               topBar.FillWidth().Height(140),
               Spacer(),
               Picture(StandInPicture::Logo).Size(460, 230),
               Label(_ad.headline, Theme::Huge.Sized(108)).SingleLine().Pulse(),
               stage,
               Label(_ad.line, _ad.hue.Text(56)).MaxWidth(860),
               Spacer(),
               ProgressBar(0, Theme::Yellow).Size(900, 36).Bind(_progress),
               Label("A house ad. No data leaves this machine.", Theme::Light.Sized(32)),
           })
        .Fill()
        .Gap(12)
        .Padding({40, 24, 40, 36});
}

void HouseAdScreen::OnCreate() {
    Time::SetHeld(true);
    // Early in the frame, so that the popup below never sees the key.
    Application::Frame().OnBegin.Add(this, [this] {
        // The key is taken before the button is checked, so Back is swallowed even while an
        // unrewarded ad cannot be closed yet.
        if (Input::TakeKey(Key::Back) && _closeButton->IsVisible()) Close();
    });
    Run(CountDown());
}

void HouseAdScreen::OnUpdate() {
    for (std::size_t i = 0; i < _props.size(); ++i) {
        const double angle = Time::RealNow() * OrbitSpeed + 2 * std::numbers::pi * i / _props.size();
        _props[i]->SetOffset(OrbitRadii * Vec2(std::cos(angle), std::sin(angle)));
    }
}

Task HouseAdScreen::CountDown() {
    const float length = _isRewarded ? RewardAfterSeconds : ClosableAfterSeconds;
    const double end = Time::RealNow() + length;
    _progress->TweenValue(1, length).Ease(Ease::Linear).Unscaled();
    while (Time::RealNow() < end) {
        // Rounding up shows 1 until the very end. The cap keeps a rounding error in the
        // subtraction from showing 6 at the start of a 5 second wait.
        const double secondsLeft = std::min<double>(length, std::ceil(end - Time::RealNow()));
        _status->SetText(fmt::format("{} in {:.0f}", _isRewarded ? "Reward" : "Close", secondsLeft));
        co_await NextFrame();
    }
    // This reveals the button of an unrewarded ad. A rewarded one has shown it from the start.
    _closeButton->SetVisible(true);
    _closeButton->SetIdle(Idle::Pulse);
    _status->SetText(_isRewarded ? "Reward earned!" : "Thanks for watching!");
    if (!_isRewarded) co_return;
    Add(Confetti());
    OnRewarded();
}

// Gives up the hold on time and removes the canvas first, so that OnClosed reaches the game with
// the ad out of the way.
void HouseAdScreen::Close() {
    Time::SetHeld(false);
    GetCanvas()->Remove();
    OnClosed();
}

// Returns the canvas, not the strip, so that removing the result takes down the whole banner.
Widget& ShowHouseAdBanner(const HouseAd& ad, Color background) {
    const Ui words = Column({
        Label(ad.headline, ad.hue.Text(46)).SingleLine(),
        Label(ad.line, ad.hue.Text(29)).SingleLine(),
    });
    const UiList content = {
        Picture(ad.hero).Size(112).Bob(),
        words.Gap(0).AlignItems(Align::Start).Grow(),
        AdTag().AlignSelf(Align::Start),
    };
    const PanelUi strip =
        Panel(ad.hue.Plate(30, 6), content).Horizontal().Padding({24, 10, 16, 14}).Size(960, BannerHeight - 8);

    // Over the level and its effects, as a device's banner view is, so that the freeze's frosted edge does not veil
    // it; under the popups, whose backdrop dims it with the rest.
    Canvas* canvas = Canvas::Create(Scenes::PersistentRoot(), CanvasLayer::Popups - 10, "HouseAdBanner");
    canvas->SafeArea().Add(
        Panel(PanelStyle::Flat(background), {strip.Shine()}).Height(BannerHeight).At(Anchor::Bottom).NoInput());
    return *canvas;
}

}  // namespace tandix
