#include "guild/badges/GuildBadgeItem.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "guild/badges/GuildBadgeController.h"
#include "guild/popups/GuildEditPopups.h"
#include "platform/runtime/Node.h"
#include "platform/ui/Ui.h"

namespace tandix {

void GuildBadgeItem::BuildLayout() {
    Add(Tappable(Picture().Size(150).Bind(_badgeImage))
            .OnTap(this, &GuildBadgeItem::OnBadgeItemButtonClicked)
            .Fill()
            .Bind(_badgeButton));
}

void GuildBadgeItem::OnCreate() {
    _popup = GetNode().FindInParents<GuildBadgeSelectPopup>();
}

void GuildBadgeItem::Setup(int index) {
    _badgeId = index + 1;
    _badgeImage->SetImage(Controllers().GuildBadgeController->GetAppropriateBadge(_badgeId));
    _badgeButton->SetWidgetName(fmt::format("badge{}", _badgeId));
}

void GuildBadgeItem::OnBadgeItemButtonClicked() {
    if (!_popup) _popup = GetNode().FindInParents<GuildBadgeSelectPopup>();
    if (_popup) _popup->OnBadgeSelected(_badgeId);
}

}  // namespace tandix
