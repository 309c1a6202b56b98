/*
 * Builds a popup panel and keeps its ribbon, title, frame and close button in step. BuildLayout
 * must run first, since it binds the ribbon and label that the title and ribbon methods
 * dereference. Whether the ribbon shows decides the top padding, so title changes go through
 * ShowRibbon. The ribbon works out its tails from its bounds at each draw, and so they follow its
 * width.
 */
#include "platform/ui/widgets/DialogWidget.h"

#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float DialogWidth = 920;
constexpr float RibbonHeight = 148;
constexpr float RibbonLift = 6;  // of its middle, above the frame's top edge
constexpr float TailTuck = 60;   // how far a tail reaches behind the band
constexpr float TailMiddle = -36;
constexpr float TailHalfHeight = 54;
constexpr float TitleSize = 70;
constexpr float TitleHeight = 96;  // so low that a title takes two lines only when one would be too small

/// The title's band, with a folded swallowtail behind each end.
class RibbonWidget : public PanelWidget {
public:
    RibbonWidget() : PanelWidget({}) {}

private:
    // The painting order makes the depth: rim, tail, fold, then the band over their inner ends.
    // The rim of 5 matches the outline that SetRibbon gives the band.
    void Draw(Painter& painter) override {
        for (float side : {-1.0f, 1.0f}) {
            DrawTail(painter, side, 5, Style().outlineColor);
            DrawTail(painter, side, 0, Lerp(Style().lipColor, Style().fill.bottom, 0.45f));
            DrawFold(painter, side);
        }
        PanelWidget::Draw(painter);
    }

    void DrawFold(Painter& painter, float side) const {
        const float root = side * (Bounds().max.x - TailTuck);
        const Vec2 bandCorner(side * (Bounds().max.x - 4), Bounds().min.y + 14);
        const Vec2 tailCorner(root, TailMiddle - TailHalfHeight - 3);
        painter.FillPolygon(std::array{Vec2(root, 0), bandCorner, tailCorner}, Style().outlineColor);
    }

    // Mirroring by side relies on bounds centred on x = 0. For a band 680 wide max.x is 340, so
    // without a rim a tail runs from 280 to its notch at 370 and its tips at 398.
    void DrawTail(Painter& painter, float side, float rim, Color color) const {
        const float root = side * (Bounds().max.x - TailTuck - rim);
        const float notch = side * (Bounds().max.x + 30 + rim);
        const float tip = side * (Bounds().max.x + 58 + rim * 2);
        for (float half : {-TailHalfHeight - rim, TailHalfHeight + rim}) {
            // The two halves overlap by 4 units about the middle, so that no gap shows between
            // them.
            const float seam = TailMiddle - std::copysign(2.0f, half);
            painter.FillPolygon(
                std::array<Vec2, 4>{{{root, seam}, {notch, seam}, {tip, TailMiddle + half}, {root, TailMiddle + half}}},
                color);
        }
    }
};

}  // namespace

DialogWidget::DialogWidget() : PanelWidget(Theme::DialogPanel) {}

void DialogWidget::BuildLayout() {
    SetSolid(true);
    SetWidth(DialogWidth);
    EditRules().gap = 32;
    View<RibbonWidget>()
        .Bind(_ribbon)
        .Pin(Anchor::Top, 0, RibbonLift)
        .Height(RibbonHeight)
        .MinSize(600, 0)
        .MaxWidth(680)
        .Padding({32, 10, 32, 18})
        .With(Label(Theme::Title).Bind(_title).MaxHeight(TitleHeight));
    SetRibbon(Theme::Pink);
    SetTitle("");
}

void DialogWidget::SetTitle(std::string_view title) {
    _title->SetText(title);
    ShowRibbon(!title.empty());
}

LabelWidget& DialogWidget::TitleLabel() {
    ShowRibbon(true);
    return *_title;
}

void DialogWidget::ShowRibbon(bool shown) {
    _ribbon->SetVisible(shown);
    Attach(*_ribbon);  // over any rays in the content
    // Attached after the ribbon to stay above it; null until CloseButton is first called.
    if (_close) Attach(*_close);
    EditRules().padding.top = shown ? 116 : Theme::DialogPanel.padding.top;
    // The ribbon rises 148 / 2 + 6 = 80 units above the frame, and 10 more are left over it. A
    // hidden ribbon keeps the same margin.
    EditRules().margin = {0, RibbonHeight / 2 + RibbonLift + 10, 0, 30};
}

void DialogWidget::SetRibbon(const Swatch& swatch) {
    PanelStyle band = swatch.Plate(28, 12);
    band.outline = 5;
    _ribbon->SetStyle(band);
    _title->SetStyle(swatch.Text(TitleSize));
}

void DialogWidget::SetFrame(const Swatch& swatch) {
    // Starts again from the theme, so nothing of an earlier style lingers. The padding lives in
    // the rules, so the room ShowRibbon made for the ribbon stays.
    PanelStyle style = Theme::DialogPanel;
    style.borderColor = {swatch.light, swatch.base};
    style.lipColor = swatch.dark;
    style.outlineColor = swatch.ink;
    SetStyle(style);
}

ButtonWidget& DialogWidget::CloseButton() {
    if (!_close) _close = Add(tandix::CloseButton().Pin(Anchor::TopRight, -14, -26));
    return *_close;
}

}  // namespace tandix
