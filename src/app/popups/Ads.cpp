/*
 * Turns each call into a request for one popup type, named after the method through __func__, so
 * renaming a method also renames its request. The ad block icon goes another way: it is a view on
 * its own canvas and makes no request.
 */
#include "ads/ad_block/AdBlockTutorialPopup.h"
#include "ads/ad_block/NotificationAnimation.h"
#include "ads/ad_block/UseAdBlockPopup.h"
#include "ads/skip_its/SkipItsPopup.h"
#include "ads/skip_its/SkipItsTutorialPopup.h"
#include "economy/links/VideoAdRewardPopup.h"
#include "level_ui/flying_chest/FlyingChestRewardPopup.h"
#include "platform/ui/Canvas.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupRequest.h"

namespace tandix {

void PopupController::ShowVideoAdRewardPopup(VideoAdRewardPopUpArgs args) {
    Request<VideoAdRewardPopup>(__func__, args);
}

void PopupController::ShowFlyingChestRewardPopup(FlyingChestRewardPopupArgs args) {
    Request<FlyingChestRewardPopup>(__func__, args);
}

void PopupController::ShowSkipItsPopup(SkipItPopupArgs args) {
    Request<SkipItsPopup>(__func__, args);
}

void PopupController::ShowSkipItsTutorialPopup() {
    // The one request here that sets ShowWithoutScale itself.
    Request<SkipItsTutorialPopup>(__func__, PopupArgs{.ShowWithoutScale = true});
}

void PopupController::ShowAdBlockTutorial() {
    Request<AdBlockTutorialPopup>(__func__, PopupArgs{});
}

void PopupController::ShowUseAdBlockPopup() {
    Request<UseAdBlockPopup>(__func__, PopupArgs{});
}

void PopupController::ShowAdBlockIcon() {
    // The canvas and its icon are created on the first call and kept; later calls only make the
    // same icon visible again.
    if (!_adBlockIcon) {
        _adBlockIcon = Canvas::Create(GetNode(), CanvasLayer::Toast, "AdBlockIcon")->Add(View<NotificationAnimation>());
    }
    _adBlockIcon->SetVisible(true);
}

}  // namespace tandix
