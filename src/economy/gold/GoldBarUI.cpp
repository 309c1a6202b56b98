/*
 * Ties the currency bar to the player's gold, to the store and to the global gold events. Balance
 * updates redraw it, while the hub's events start a fly-in or set the shown number directly.
 */
#include "economy/gold/GoldBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/events/EventManager.h"
#include "economy/store/StorePopupArgs.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Node.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {

GoldBarUI* GoldBarUI::InTreeOf(const Node& node) {
    const Node* top = &node;
    while (top->Parent()) top = top->Parent();
    return top->FindInChildren<GoldBarUI>();
}

void GoldBarUI::BuildLayout() {
    // The location is read at the tap, not when the bar is built.
    BuildBar(Icon::Coin, {this, [this] { OnGoldButtonClicked(_location); }}, "gold");
    _coins.shake = 0.3f;  // each arrival shakes the icon, silently
    _coins.sound = nullptr;
}

void GoldBarUI::OnCreate() {
    Controllers().UserController->OnGoldUpdated.Add(this, &GoldBarUI::Redraw);
    EventManager& hub = Global<EventManager>();
    hub.OnGoldAnimationEvent + Observer(this, &GoldBarUI::PlayCoinsAnimation);
    hub.OnGoldGoldTextEvent + Observer(this, &GoldBarUI::Show);
}

void GoldBarUI::OnDestroy() {
    EventManager& hub = Global<EventManager>();
    // Undoes the two hub subscriptions of OnCreate, as the hub is global and not owned by this
    // bar.
    hub.OnGoldAnimationEvent - Observer(this, &GoldBarUI::PlayCoinsAnimation);
    hub.OnGoldGoldTextEvent - Observer(this, &GoldBarUI::Show);
}

int GoldBarUI::Balance() const {
    return Controllers().UserController->GetGold();
}

void GoldBarUI::CompleteCollectGoldAnimationsImmediately() {
    // Without a flight nothing happens, so a bar frozen for a grant still to be shown stays
    // frozen. Release ignores a flying bar, hence the flight is ended first.
    if (!_flight->IsFlying()) return;
    _flight->CompleteImmediately();
    Release();
}

void GoldBarUI::OnGoldButtonClicked(ShowStoreLocations showStoreLocation) {
    PlayButtonClick();
    Popups().ShowStorePopup({.ShowStoreLocation = showStoreLocation});
}

}  // namespace tandix
