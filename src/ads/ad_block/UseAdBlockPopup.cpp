/*
 * Lays out the balance of ad-free time with its two switches, and passes each change on to
 * AdBlockController, which holds the real state. ArrangePopup fills the widgets once, then the
 * time event keeps the label current. When the balance is empty the blocking switch is locked, and
 * both it and the button below lead to the store.
 */
#include "ads/ad_block/UseAdBlockPopup.h"

#include "ads/Collaborators.h"
#include "ads/ad_block/AdBlockController.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ToggleSliderController.h"

namespace tandix {
namespace {

AdBlockController& AdBlock() {
    return *Controllers().AdBlockController;
}

Ui SwitchRow(const char* icon, const char* name, const Ui& control) {
    return Card({Picture(icon).Size(90), Label(name, Theme::Strong).FontSize(44).SingleLine().AlignLeft().Grow(),
                 control})
        .Horizontal()
        .Gap(14)
        .FillWidth();
}

}  // namespace

void UseAdBlockPopup::BuildLayout() {
    const Action addMoreTime{this, &UseAdBlockPopup::OnAddMoreTimeButtonClicked};
    // The switch lies under an empty layer of the same size. The layer starts hidden and, once
    // shown, catches the taps that a locked switch would not answer, and sends them to the store.
    const Ui blockAds = Stack({
        View<ToggleSliderController>().Named("block-ads").Bind(_blockAdsButton),
        Stack().Cover().Named("block-ads-empty").OnTap(addMoreTime).Hidden().Bind(_blockAdsButtonTarget),
    });
    const Ui notifications = View<ToggleSliderController>().Named("notifications").Bind(_notificationsButton);
    const UiList content = {
        Prize(Icon::NoAds, 260),
        Label("Time left", Theme::Strong),
        Pill({Picture(Icon::Hourglass).Size(90), Label(Theme::Amount).SingleLine().Bind(_adBlockTimeText)})
            .MinSize(520, 124),
        Well({SwitchRow(Icon::Shield, "Block Ads", blockAds), SwitchRow(Icon::Bell, "Notify Me", notifications)})
            .Gap(16),
        Button("Add More Time", Theme::Pay).Named("add-time").Shine().OnTap(addMoreTime),
    };
    Dialog("Ad-Free Time", content).Ribbon(Theme::Blue).OnClose(this, &UseAdBlockPopup::OnCloseButtonClicked);
}

void UseAdBlockPopup::ArrangePopup() {
    _adBlockTimeText->SetText(AdBlock().GetAdBlockTimeRemaining());
    _blockAdsButton->Setup(AdBlock().IsAdBlockingEnabled(), {this, &UseAdBlockPopup::OnBlockAdsChanged});
    // This follows Setup so that the locked, switched-off state is the one that stays.
    if (!AdBlock().HasAdBlockTime()) DisableBlockingSwitch();
    _notificationsButton->Setup(AdBlock().ShowAdBlockedNotification(),
                                {this, &UseAdBlockPopup::OnNotificationsChanged});
    ads::Bus().SubscribeToEvent<AdBlockTimeUpdatedEvent>({this, &UseAdBlockPopup::OnAdBlockTimeUpdated});
}

void UseAdBlockPopup::OnBlockAdsChanged(bool state) {
    // The balance can run out while the popup is open, so it is tested again at the moment of the
    // change. Without time the change is not passed on and the player goes to the store.
    if (!AdBlock().HasAdBlockTime()) return OnAddMoreTimeButtonClicked();
    PlayClickButtonAudio();
    _blockAdsButtonState = state;
    AdBlock().OnBlockAdsStateChanged(state);
}

void UseAdBlockPopup::OnNotificationsChanged(bool state) {
    PlayClickButtonAudio();
    _notificationsButtonState = state;
    AdBlock().OnNotificationsStateChanged(state);
}

void UseAdBlockPopup::OnAddMoreTimeButtonClicked() {
    PlayClickButtonAudio();
    // The store is opened from the callback of the closing popup, not beside it.
    ClosePopup(true, [] { ads::OpenStoreAt(ShowStoreMenuPageSectionEvent::Section::adBlockBundle); });
}

void UseAdBlockPopup::OnAdBlockTimeUpdated() {
    if (AdBlock().HasAdBlockTime()) return _adBlockTimeText->SetText(AdBlock().GetAdBlockTimeRemaining());
    // Reached when the last second is spent with the popup open, which leaves the same locked
    // switch as opening it with an empty bank.
    DisableBlockingSwitch();
    _adBlockTimeText->SetText("0");
}

void UseAdBlockPopup::DisableBlockingSwitch() {
    _blockAdsButton->SetToggleValue(false);
    _blockAdsButton->SetInteractable(false);
    _blockAdsButtonTarget->SetVisible(true);
}

}  // namespace tandix
