#include "guild/views/ProBadgeUI.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void ProBadgeUI::BuildLayout() {
    Add(Tappable(Picture(Icon::ProPass).Size(_size)).Named("pro-badge").OnTap(this, &ProBadgeUI::OnBadgeClicked));
    Add(Panel(Theme::BubblePanel, {Label("A Pro Pass holder", Theme::Strong).SingleLine(),
                                   Button("What is it?", Theme::Secondary)
                                       .Compact()
                                       .Named("pro-badge-info")
                                       .OnTap(this, &ProBadgeUI::OnInfoButtonClicked)})
            .Gap(8)
            .Padding(16)
            .Named("pro-badge-tooltip")
            .Hidden()
            .Bind(_tooltip));
}

// Above a badge in the lower half of the screen, below one in the upper half, and never over the badge itself: a
// second tap on it puts the tooltip away.
void ProBadgeUI::OnBadgeClicked() {
    if (_tooltip->IsVisible()) return _tooltip->SetVisible(false);
    const bool isNearTop = CanvasPosition().y > 0;  // the canvas centre is 0
    _tooltip->SetAnchor(isNearTop ? Anchor::Bottom : Anchor::Top, isNearTop ? Anchor::Top : Anchor::Bottom,
                        Vec2(0, isNearTop ? -TooltipGap : TooltipGap));
    _tooltip->SetVisible(true);
}

void ProBadgeUI::OnInfoButtonClicked() {
    _tooltip->SetVisible(false);
    if (_infoAction) return _infoAction();
    Popups().ShowPopupProPassInfoPopup();
}

}  // namespace tandix
