/*
 * Lays its children side by side, one to a width, so that scroll position divided by width gives
 * the page. SetPage is where turns meet: it clamps, scrolls and reports a change, and a finished
 * drag ends there too. Arranging keeps the current page in view when the width changes.
 */
#include "platform/ui/widgets/PagerWidget.h"

#include <algorithm>

#include "platform/ui/FlowLayout.h"
#include "platform/ui/Theme.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float TurnSeconds = 0.35f;
constexpr float FlickSpeed = 500;  // units a second
constexpr float DotsHeight = 60;
constexpr float DotPitch = 46;

}  // namespace

PagerWidget::PagerWidget() : ScrollWidget(Axis::Horizontal) {
    EditRules().fillWidth = true;
}

void PagerWidget::SetPage(int page, bool animate) {
    // With no pages the inner max keeps the upper bound at 0; std::clamp must not get a bound of
    // -1 below its lower one.
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    const bool changed = std::exchange(_page, page) != page;
    ScrollTo(GetSize().x * static_cast<double>(page), animate ? TurnSeconds : 0);
    // Called last, so the handler sees the new page. The scroll above runs even for the same page,
    // which brings a half-turned one back.
    if (changed) _onChanged(page);
}

void PagerWidget::SetDots(bool dots) {
    _dots = dots;
    EditRules().padding.bottom = dots ? DotsHeight : 0;
}

Measurement PagerWidget::MeasureContent(float widthLimit) {
    return FlowLayout(*this).MeasureStack(widthLimit);
}

void PagerWidget::ArrangeContent(const Box& area) {
    const float width = Bounds().Size().x;
    FlowLayout(*this).ArrangePages(area, width);
    SetLaidOutLength(width * static_cast<double>(PageCount()));
    _page = std::min(_page, std::max(PageCount() - 1, 0));
    // The position is in units, so a new width needs a new one: page 2 moves from 1600 to 2000 as
    // the width goes from 800 to 1000. At an unchanged width a running turn is left alone.
    if (std::exchange(_pageWidth, width) != width) Jump(width * static_cast<double>(_page));
}

void PagerWidget::DrawOver(Painter& painter) {
    if (!_dots) return;
    for (int page = 0; page < PageCount(); ++page) {
        // Centres the row: three dots stand at -46, 0 and 46.
        const Vec2 center((static_cast<float>(page) - static_cast<float>(PageCount() - 1) / 2) * DotPitch,
                          Bounds().min.y + DotsHeight * 0.4f);
        const Swatch& swatch = page == _page ? Theme::Orange : Theme::Cream;
        painter.DrawPanel(Box::Around(center, Vec2(page == _page ? 34 : 26)), swatch.Plate(999, 0));
    }
}

void PagerWidget::HandleDrag(const Drag& drag) {
    ScrollWidget::HandleDrag(drag);
    if (IsDragging() || _pageWidth <= 0) return;
    const double pages = ScrollPosition() / _pageWidth;
    const double speed = Velocity();
    // At position 1300 and width 1000, pages is 1.3: a speed of 600 goes to page 2, while -600 or
    // a slow release goes to page 1. SetPage clamps what runs past the ends.
    const int target = speed > FlickSpeed    ? CeilToInt(pages)
                       : speed < -FlickSpeed ? FloorToInt(pages)
                                             : RoundToInt(pages);
    SetPage(drag.phase == Drag::Phase::Cancelled ? _page : target);
}

}  // namespace tandix
