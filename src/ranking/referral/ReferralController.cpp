#include "ranking/referral/ReferralController.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/session/SessionDataController.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ranking/referral/InviteFriendsPopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* LastShowInviteFriendsPopupTimeKey = "LastShowInviteFriendsPopupTime";

}  // namespace

void ReferralController::OnStart() {
    Player().OnReferrerUserIdChanged.Add(this, &ReferralController::OnReferrerUserIdChanged);
}

// Each gate waits once, and lets go when it opens.
void ReferralController::OnReferrerUserIdChanged(const std::string& id) {
    if (id.empty()) return;
    if (Player().Token.empty()) {
        Player().OnTokenReceived.Add(this, &ReferralController::OnTokenReceived);
        return;
    }
    OnTokenPresent();
}

void ReferralController::OnTokenReceived() {
    Player().OnTokenReceived.Remove(this, &ReferralController::OnTokenReceived);
    OnTokenPresent();
}

void ReferralController::OnTokenPresent() {
    SyncController& sync = *Controllers().SyncController;
    if (sync.IsUserFullySynced()) return OnSyncSuccess();
    sync.OnSyncSuccess.Add(this, &ReferralController::OnSyncSuccess);
    sync.SyncNow();
}

void ReferralController::OnSyncSuccess() {
    Controllers().SyncController->OnSyncSuccess.Remove(this, &ReferralController::OnSyncSuccess);
    UserController& user = Player();
    if (user.GetUserId().empty() || user.Token.empty() || user.GetReferrerUserId().empty()) return;
    SessionDataController& session = *Controllers().SessionDataController;
    if (!SessionDataController::IsAdIdInvalid(session.AdvertisingIdentifier)) {
        return AddReferralFriend(user.GetReferrerUserId(), session.AdvertisingIdentifier);
    }
    session.OnGetAdvertisingIdentifier.Add(this, &ReferralController::ProcessAddReferralFriend);
}

void ReferralController::ProcessAddReferralFriend(bool delivered, const std::string&) {
    SessionDataController& session = *Controllers().SessionDataController;
    if (Player().GetReferrerUserId().empty()) return;
    if (delivered && SessionDataController::IsAdIdInvalid(session.AdvertisingIdentifier)) return;
    session.OnGetAdvertisingIdentifier.Remove(this, &ReferralController::ProcessAddReferralFriend);
    if (!delivered) return;
    AddReferralFriend(Player().GetReferrerUserId(), session.AdvertisingIdentifier);
}

void ReferralController::AddReferralFriend(const std::string& referrerUserId, const std::string& userAdId,
                                           Callback<ReturnCodes> callback) {
    _onAddReferralFriend = std::move(callback);
    Controllers().NetworkController->AddReferralFriendRequest(referrerUserId, userAdId,
                                                              {this, &ReferralController::OnAddReferralFriendComplete});
}

void ReferralController::OnAddReferralFriendComplete(const AddReferralFriendResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnAddReferralFriendRequestComplete Code -> {}", static_cast<int>(code)));
    SupportLog("Add Friend Response. Return Code: " + ToString(code));
    if (code != ReturnCodes::OK) return _onAddReferralFriend(code);
    Player().SetReferrerUserId("");
    _onAddReferralFriend(ReturnCodes::OK);
    OnReferralFriendAdded();
}

void ReferralController::ClaimReferralGifts(const std::string& claimUserId, ClaimCallback callback) {
    _onClaimReferralGifts = std::move(callback);
    Controllers().NetworkController->ClaimReferralGiftsRequest(
        {claimUserId}, {this, &ReferralController::OnClaimReferralGiftsComplete});
}

void ReferralController::OnClaimReferralGiftsComplete(const ClaimReferralGiftsResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimReferralGiftsRequestComplete Code -> {}", static_cast<int>(code)));
    SupportLog("Claim Friend Gift Response. Return Code: " + ToString(code));
    if (code != ReturnCodes::OK) return _onClaimReferralGifts(code, nullptr);
    Player().SetReferralGifts(answer.remainingReferralGifts);
    Player().AddGold(GiftGold, "invite_sent");
    SupportLog(fmt::format("Friend Gift Claimed. Gold Reward: {}", GiftGold));
    _onClaimReferralGifts(ReturnCodes::OK, &answer.remainingReferralGifts);
}

bool ReferralController::ShouldShowInviteFriendsPopupAutomatic() const {
    return Player().GetInvitePopupABStatus() == 1 && Player().GetSessionCount() != 1;
}

void ReferralController::ShowInAppOfferPopupAutomatic() {
    Prefs::SetInt(LastShowInviteFriendsPopupTimeKey, Controllers().TimeController->GetServerUTCTimestamp());
    InviteFriendsPopupArgs args;
    Controllers().PopupController->ShowInviteFriendsPopup(std::move(args));
}

void ReferralController::SupportLog(const std::string& line) {
    Controllers().SupportLogController->Log(line, "ReferralController");
}

}  // namespace tandix
