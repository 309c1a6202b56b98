/*
 * Draws the badge of a coming break in the corner of the level, with a lesson bubble below it. The
 * layout builds every part once and binds it to a handle; `Show` then picks which parts are
 * visible for a look, while `SetProgress` and `HideProgress` move the ring and its caption. The
 * caption is shared: it holds either a word or the seconds left, depending on the look.
 */
#include "level_ui/eye_break/EyeBreakView.h"

#include "core/theme/Icon.h"
#include "level_ui/hud/HudLayout.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float DialSize = 160;

}  // namespace

/// A ring that fills clockwise.
class EyeBreakView::Dial : public Widget {
public:
    float Fill = 0;

private:
    void Draw(Painter& painter) override {
        constexpr float Radius = DialSize / 2;
        painter.FillDisc(Vec2(0), Radius, Theme::Ink);
        // The sector ends at the top, 90 degrees, and its start moves back as `Fill` grows. A fill
        // of 0.25 covers 0 to 90 degrees, the upper right quarter.
        if (Fill > 0) painter.FillSector(Vec2(0), Radius - 6, 90 - 360 * Fill, 90, Theme::Green.light);
        // Covers the middle of the sector, 120 units across, so that only a ring between radius 60
        // and 74 stays visible.
        painter.DrawPanel(Box::Around(Vec2(0), Vec2(DialSize - 40)), Theme::Blue.Plate(999, 0));
    }
};

void EyeBreakView::BuildLayout() {
    constexpr float Top = -StageLayout::TopInset - 10;
    Dimmer().Cover(-600).Bind(_scrim);
    Stack({
              View<Dial>().Size(DialSize).At(Anchor::Top).With(Picture(Icon::Eye).Size(100)).Bind(_dial),
              Pill({Label(Theme::Small).SingleLine().Bind(_caption)})
                  .Padding({16, 2})
                  .Size(170, 56)
                  .At(Anchor::Bottom)
                  .Bind(_captionPill),
              Tappable(Stack()).Cover().Named("eye-break").OnTap(_onOptIn).Bind(_optInButton),
          })
        .Size(180, 200)
        .At(Anchor::TopRight, -24, Top)
        .Bind(_badge);

    const UiList lesson = {
        Label("Rest your eyes!", Theme::Strong),
        Label("Tap this button whenever it shows to take a short break. The clock will wait for you."),
        Button("Got It!").Named("ok").OnTap(_onTutorialRead),
    };
    Column({Picture(Icon::ArrowUp).Size(110).Margin({0, 0, 35, 0}).AlignSelf(Align::End).Bob(),
            Panel(Theme::BubblePanel, lesson).Width(860)})
        .At(Anchor::TopRight, -24, Top - 220)
        .Bind(_tutorial);
    // Comes last because `Show` uses the handles bound above.
    Show(Look::Hidden);
}

void EyeBreakView::Show(Look look) {
    // Visibility is read before it is changed below, so the badge pops in only when it was hidden,
    // not when one visible look replaces another.
    if (look != Look::Hidden && !_badge->IsVisible()) {
        _badge->SetScale(0.3f);
        _badge->TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
    }
    _badge->SetVisible(look != Look::Hidden);
    _badge->SetIdle(look == Look::Forced ? Idle::None : Idle::Pulse);
    _optInButton->SetVisible(look == Look::Optional);
    _scrim->SetVisible(look == Look::Tutorial);
    _tutorial->SetVisible(look == Look::Tutorial);
    if (look == Look::Optional || look == Look::Tutorial) {
        _caption->SetText("Break");
        _captionPill->SetVisible(true);
    }
    if (look == Look::Tutorial) _dial->Fill = 1;
}

void EyeBreakView::SetProgress(float fill, int secondsLeft) {
    _dial->Fill = fill;
    // The opt-in look keeps its word as caption; only its ring follows the countdown.
    if (_optInButton->IsVisible()) return;
    _caption->SetText(secondsLeft);
    _captionPill->SetVisible(true);
}

void EyeBreakView::HideProgress() {
    _dial->Fill = 0;
    // The pill stays where it carries the word and goes where it carried a number.
    _captionPill->SetVisible(_optInButton->IsVisible() || _tutorial->IsVisible());
}

}  // namespace tandix
