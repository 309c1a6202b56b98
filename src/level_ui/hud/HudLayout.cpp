/*
 * Turns the player's banner setting into the canvas units kept free at the bottom: 50 with ads
 * removed, 190 when the adaptive status is 1, otherwise 170.
 */
#include "level_ui/hud/HudLayout.h"

#include "core/ControllerManager.h"
#include "player/record/UserController.h"

namespace tandix {

BannerRoom GetBannerRoom() {
    const UserController& user = *Controllers().UserController;
    if (user.IsAdsRemoved()) return BannerRoom::None;
    return user.GetAdaptiveBannerLatestABStatus() == 1 ? BannerRoom::Adaptive : BannerRoom::Standard;
}

float StageLayout::BottomInset() {
    switch (GetBannerRoom()) {
        case BannerRoom::Standard: return 170;
        case BannerRoom::Adaptive: return 190;
        default: return 50;
    }
}

}  // namespace tandix
