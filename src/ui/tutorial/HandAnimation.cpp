/*
 * Swaps between two hand pictures at each clock tick, and is subscribed to the clock only while
 * enabled.
 */
#include "ui/tutorial/HandAnimation.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"

namespace tandix {

HandAnimation::HandAnimation() : PictureWidget(Icon::Hand) {}

void HandAnimation::OnEnable() {
    Controllers().ClockController->SubscribeIt(this);
}

void HandAnimation::OnDisable() {
    // The registry can be gone already, and then there is nothing to unsubscribe from.
    if (const ControllerManager* registry = ControllerManager::Instance())
        registry->ClockController->UnSubscribeIt(this);
}

void HandAnimation::Tick() {
    SetImage(_toggle ? Icon::Hand : Icon::HandPressed);
    _toggle = !_toggle;
}

}  // namespace tandix
