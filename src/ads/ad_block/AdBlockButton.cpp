/*
 * Fills the side button that leads to ad-free time. The ticking balance and the blocking switch
 * each have their own event, but both lead to one redraw that reads the controller afresh, so the
 * button keeps no state of its own. A tap opens the tutorial until the player has seen it, and the
 * popup with the switches after that.
 */
#include "ads/ad_block/AdBlockButton.h"

#include "ads/Collaborators.h"
#include "ads/ad_block/AdBlockController.h"
#include "core/theme/Icon.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* GoActive = "Block Ads";

}  // namespace

AdBlockButton::AdBlockButton() : SideButton(Icon::NoAds, GoActive, Theme::Blue) {}

void AdBlockButton::OnCreate() {
    SetWidgetName("ad-block");
    SetOnTap({this, &AdBlockButton::OnClicked});
    ads::Bus().SubscribeToEvent<AdBlockTimeUpdatedEvent>({this, &AdBlockButton::Refresh});
    ads::Bus().SubscribeToEvent<AdBlockingUpdatedEvent>({this, &AdBlockButton::Refresh});
    Refresh();
}

void AdBlockButton::Refresh() {
    const AdBlockController& adBlock = *Controllers().AdBlockController;
    SetCaption(adBlock.IsAdBlockingEnabled() ? adBlock.GetAdBlockTimeRemaining() : GoActive);
}

void AdBlockButton::OnClicked() {
    if (Controllers().AdBlockController->HasUserSeenAdBlockTutorial()) {
        Popups().ShowUseAdBlockPopup();
    } else {
        Popups().ShowAdBlockTutorial();
    }
}

}  // namespace tandix
