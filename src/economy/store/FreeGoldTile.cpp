/*
 * Runs the store's free gold tile, whose single button holds both the claim text and the
 * countdown. InitializeFreeGoldUI shows one of the two, and runs when the layout is built, after a
 * claim and when the countdown ends. A tap with a connection puts up the preloader, freezes the
 * gold bar and starts the claim; OnFreeGoldClaimComplete undoes both, whether the claim succeeded
 * or not.
 */
#include "economy/store/FreeGoldTile.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "economy/gold/FreeGoldController.h"
#include "economy/store/StoreTiles.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

FreeGoldController& FreeGold() {
    return *Controllers().FreeGoldController;
}

}  // namespace

bool FreeGoldTile::IsFreeGoldWarningRequired() {
    // In the first session the badge waits until MainMenuShowAmount is above 0; from the second
    // on, that count no longer matters.
    return Controllers().UserController->GetSessionCount() > 1 ||
           Controllers().SessionDataController->MainMenuShowAmount > 0;
}

void FreeGoldTile::BuildLayout() {
    const Ui button = Button(Theme::Green, {Label("Free", Theme::Green.Text(52)).Bind(_freeGoldClaimText),
                                            View<CountdownLabel>(Theme::Grey.Text(46)).Bind(_freeGoldTimeText)})
                          .Compact()
                          .Named("free-gold")
                          .Bind(_freeGoldButton)
                          .OnTap(this, &FreeGoldTile::OnFreeGoldButtonClicked);
    SetWidth(PackWidth);
    Add(PackTile(Theme::Pink, FreeGoldController::GoldAmount, Icon::Gift, button));
    Add(Badge().Pin(Anchor::TopRight, -24, -14).Pulse().Hidden().Bind(_freeGoldWarning));
    // Has to come last, since it works on the handles bound above.
    InitializeFreeGoldUI();
}

void FreeGoldTile::InitializeFreeGoldUI() {
    const bool isClaimable = FreeGold().IsFreeGoldClaimable();
    _freeGoldButton->SetInteractable(isClaimable);
    _freeGoldClaimText->SetVisible(isClaimable);
    _freeGoldTimeText->SetVisible(!isClaimable);
    if (!isClaimable) {
        _freeGoldTimeText->Start([] { return FreeGold().GetRemainingTimestampToNextFreeGold(); },
                                 {this, &FreeGoldTile::InitializeFreeGoldUI});
    } else if (IsFreeGoldWarningRequired()) {
        ShowBadge(*_freeGoldWarning);
    }
}

void FreeGoldTile::StopFreeGoldTimer() {
    _freeGoldTimeText->Stop();
}

void FreeGoldTile::OnFreeGoldButtonClicked() {
    PlayButtonClick();
    if (!Controllers().NetworkController->IsNetworkConnected()) return _host.ShowNoInternet();
    _host.SetPreloader(true);
    _host.FreezeGoldBar();
    // Added before the claim starts, so that even a result that comes at once is heard.
    FreeGold().OnFreeGoldClaimed.Add(this, &FreeGoldTile::OnFreeGoldClaimComplete);
    FreeGold().ClaimFreeGold();
}

void FreeGoldTile::OnFreeGoldClaimComplete(bool success) {
    // Each claim adds the listener anew, so it is taken off after one result, failed or not.
    FreeGold().OnFreeGoldClaimed.Remove(this, &FreeGoldTile::OnFreeGoldClaimComplete);
    if (success) ShrinkBadge(*_freeGoldWarning);
    _host.ReleaseGoldBar();
    _host.SetPreloader(false);
    InitializeFreeGoldUI();
}

}  // namespace tandix
