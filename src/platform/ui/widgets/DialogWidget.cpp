#include "platform/ui/widgets/DialogWidget.h"

#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float DialogWidth = 920;
constexpr float RibbonHeight = 148;
constexpr float RibbonLift = 6;  // of its middle, above the frame's top edge
constexpr float TitleSize = 68;

/// The title's band, with a folded swallowtail behind each end.
class RibbonWidget : public PanelWidget {
public:
    RibbonWidget() : PanelWidget({}) {}

private:
    void Draw(Painter& painter) override {
        for (float side : {-1.0f, 1.0f}) {
            DrawTail(painter, side, 5, Style().outlineColor);
            DrawTail(painter, side, 0, Lerp(Style().lipColor, Style().fill.bottom, 0.45f));
        }
        PanelWidget::Draw(painter);
    }

    void DrawTail(Painter& painter, float side, float rim, Color color) const {
        const float root = side * (Bounds().max.x - 40);
        const float notch = side * (Bounds().max.x + 40 + rim);
        const float tip = side * (Bounds().max.x + 72 + rim * 2);
        const float middle = -24;
        for (float half : {-52 - rim, 52 + rim}) {
            const float seam = middle - std::copysign(2.0f, half);
            painter.FillPolygon(
                std::array<Vec2, 4>{{{root, seam}, {notch, seam}, {tip, middle + half}, {root, middle + half}}}, color);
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
        .MinSize(540, 0)
        .MaxWidth(660)
        .Padding({36, 8, 36, 20})
        .With(Label(Theme::Title).Bind(_title).MaxHeight(RibbonHeight - 28));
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
    EditRules().padding.top = shown ? 104 : Theme::DialogPanel.padding.top;
    EditRules().margin = {0, RibbonHeight / 2 + RibbonLift + 10, 0, 30};
}

void DialogWidget::SetRibbon(const Swatch& swatch) {
    PanelStyle band = swatch.Plate(36, 12);
    band.outline = 5;
    _ribbon->SetStyle(band);
    _title->SetStyle(swatch.Text(TitleSize));
}

void DialogWidget::SetFrame(const Swatch& swatch) {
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
