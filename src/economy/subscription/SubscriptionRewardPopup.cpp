/*
 * Shows the member's daily reward and takes a claim through its steps: network check, sync of the
 * player's data, verification, grant, and the claim on the backend. Each step starts the next from
 * its callback, and a failure on the way closes the popup. The grant itself belongs to whoever
 * opened the popup and is reached through the arguments.
 */
#include "economy/subscription/SubscriptionRewardPopup.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "core/util/BoolText.h"
#include "economy/offers/OfferLayout.h"
#include "economy/rewards/RewardRow.h"
#include "economy/subscription/SubscriptionController.h"
#include "player/network/NetworkController.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ui/generic/MessagePopup.h"
#include "ui/popup/PopupController.h"

namespace tandix {

void SubscriptionRewardPopup::ArrangePopup() {
    const SubscriptionReward& reward = Args<SubscriptionRewardPopupArgs>().SubscriptionReward;
    RewardEntries goods = {{Icon::NoAds, "No Ads"}};
    // A reward of zero minutes or zero gold gets no entry, so the row may hold "No Ads" alone.
    if (const int minutes = reward.InfiniteLifeRewardMinutes; minutes > 0) {
        goods.push_back({LifePicture(true), InfiniteLifeText(minutes)});
    }
    if (const int gold = reward.GoldRewardAmount; gold > 0)
        goods.push_back({GoldPicture(gold), fmt::format("+{}", gold)});

    // Decided once, when the popup is built: it sets the button's caption, whether it can be
    // tapped, and whether the dialog has a close button.
    const bool isDue = Controllers().TimeController->CheckCurrentDayFutureFromGivenUTCTimestamp(
        Controllers().UserController->GetSubscriptionRewardsClaimTimestamp());
    const UiList content = {
        Showcase(Scenery::Club, Icon::Diamond).With(Slogan("Diamond Membership", Theme::Blue)),
        Well({RewardRow(goods, 180)}),
        Button(isDue ? "claim" : "claimed")
            .Named("claim")
            .Disabled(!isDue)
            .OnTap(this, &SubscriptionRewardPopup::OnClaimButtonClicked)
            .Bind(_claimButton),
    };
    const auto dialog = Dialog("Daily Gift", content).Frame(Theme::Purple).Ribbon(Theme::Blue);
    if (!isDue) dialog.OnClose(this, &SubscriptionRewardPopup::OnCloseButtonClicked);
    Add(dialog);
}

void SubscriptionRewardPopup::OnClaimButtonClicked() {
    PlayClickButtonAudio();
    // The button keeps loading to the end, as each path from here finishes by closing the popup.
    _claimButton->SetLoading(true);
    SyncController& sync = *Controllers().SyncController;
    if (!Controllers().NetworkController->IsNetworkConnected()) {
        // This popup goes first, so the message is not opened on top of it.
        ClosePopup(false);
        Popups().ShowMessagePopup({.Message = "No Internet!"});
    } else if (sync.IsUserFullySynced()) {
        Verify();
    } else {
        // Both handlers are in place before the sync starts, so even one that ends at once is
        // noticed.
        sync.OnSyncSuccess.Add(this, [this] { OnSyncFinished(true); });
        sync.OnSyncFail.Add(this, [this] { OnSyncFinished(false); });
        sync.SyncNow();
    }
}

void SubscriptionRewardPopup::OnSyncFinished(bool isSynced) {
    // A sync ends in one of the two events, so both handlers go. One left behind would react to a
    // later sync and could start a second verification.
    Controllers().SyncController->OnSyncSuccess.RemoveAll(this);
    Controllers().SyncController->OnSyncFail.RemoveAll(this);
    if (isSynced) {
        Verify();
    } else {
        ClosePopup();
    }
}

void SubscriptionRewardPopup::Verify() {
    Controllers().SubscriptionController->VerifySubscriptionRewardsOnServer(
        {this, &SubscriptionRewardPopup::OnSubscriptionRewardsVerifiedOnServer});
}

void SubscriptionRewardPopup::OnSubscriptionRewardsVerifiedOnServer(bool isVerifiedOnServer) {
    _logController.Log(
        fmt::format("OnSubscriptionRewardsVerifiedOnServer isVerifiedOnServer -> {}", BoolText(isVerifiedOnServer)));
    if (!isVerifiedOnServer) return ClosePopup();
    // The grant must come before the claim: it stores the note by which an "already claimed"
    // answer is recognized as belonging to this payment.
    Args<SubscriptionRewardPopupArgs>().OnClaim();
    Controllers().SubscriptionController->ClaimSubscriptionRewardsOnServer(
        {this, &SubscriptionRewardPopup::OnSubscriptionRewardsClaimedOnServer});
}

void SubscriptionRewardPopup::OnSubscriptionRewardsClaimedOnServer(bool isClaimedOnServer) {
    _logController.Log(
        fmt::format("OnSubscriptionRewardsClaimedOnServer isClaimedOnServer -> {}", BoolText(isClaimedOnServer)));
    // Closes whatever the answer was. The reward is already paid, and a claim that remains owed is
    // left to SettleOwedClaim.
    ClosePopup();
}

}  // namespace tandix
