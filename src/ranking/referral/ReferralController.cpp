#include "ranking/referral/ReferralController.h"

#include <algorithm>
#include <string>
#include <vector>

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
// The friends whose gift was claimed without an answer yet, comma-separated.
constexpr const char* ClaimsInFlightKey = "ReferralGiftClaimsInFlight";
// The referrer id whose registration the backend refused: not sent again unless it is stored again.
constexpr const char* RefusedReferrerKey = "ReferralRefusedReferrerId";

std::vector<std::string> NotedClaims() {
    std::vector<std::string> ids;
    const std::string noted = Prefs::GetString(ClaimsInFlightKey);
    for (size_t start = 0; start < noted.size();) {
        const size_t end = std::min(noted.find(',', start), noted.size());
        if (end > start) ids.push_back(noted.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

void KeepNotedClaims(const std::vector<std::string>& ids) {
    std::string noted;
    for (const std::string& id : ids) noted += (noted.empty() ? "" : ",") + id;
    if (noted.empty())
        Prefs::DeleteKey(ClaimsInFlightKey);
    else
        Prefs::SetString(ClaimsInFlightKey, noted);
    Prefs::Flush();
}

bool IsNoted(const std::string& claimUserId) {
    return std::ranges::count(NotedClaims(), claimUserId) > 0;
}

void Forget(const std::string& claimUserId) {
    std::vector<std::string> ids = NotedClaims();
    std::erase(ids, claimUserId);
    KeepNotedClaims(ids);
}

}  // namespace

void ReferralController::OnStart() {
    Player().OnReferrerUserIdChanged.Add(this, &ReferralController::OnReferrerUserIdChanged);
    if (SyncController* sync = Controllers().SyncController) {
        sync->OnSyncSuccess.Add(this, &ReferralController::SettleUnheardClaims);
        sync->OnSyncSuccess.Add(this, &ReferralController::SendUnheardRegistration);
    }
}

// A registration that no answer came for (it never reached the backend, or its answer was lost, or the game ended
// first) is sent again after each sync, also on a later run, until the backend answers it. The backend keeps one
// referral for each friend, so a registration it took already is not counted twice.
void ReferralController::SendUnheardRegistration() {
    const std::string referrer = Player().GetReferrerUserId();
    if (_isRegistrationUnderWay || referrer.empty() || Prefs::GetString(RefusedReferrerKey) == referrer) return;
    OnSyncSuccess();
}

// A claim noted on an earlier run is sent again once the record is synced; its answer settles it.
void ReferralController::SettleUnheardClaims() {
    if (_isClaimUnderWay || Player().Token.empty()) return;
    const std::vector<std::string> noted = NotedClaims();
    if (!noted.empty()) ClaimReferralGifts(noted.front(), {});
}

// Each gate waits once, and lets go when it opens.
void ReferralController::OnReferrerUserIdChanged(const std::string& id) {
    if (id.empty()) return;
    Prefs::DeleteKey(RefusedReferrerKey);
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
    // One sync may open this gate and the sending again after a sync both: the registration leaves once.
    if (_isRegistrationUnderWay) return;
    UserController& user = Player();
    if (user.GetUserId().empty() || user.Token.empty() || user.GetReferrerUserId().empty()) return;
    SessionDataController& session = *Controllers().SessionDataController;
    if (!SessionDataController::IsAdIdInvalid(session.AdvertisingIdentifier)) {
        return AddReferralFriend(user.GetReferrerUserId(), session.AdvertisingIdentifier);
    }
    session.OnGetAdvertisingIdentifier.Remove(this, &ReferralController::ProcessAddReferralFriend);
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
    _isRegistrationUnderWay = true;
    Controllers().NetworkController->AddReferralFriendRequest(referrerUserId, userAdId,
                                                              {this, &ReferralController::OnAddReferralFriendComplete});
}

void ReferralController::OnAddReferralFriendComplete(const AddReferralFriendResponseDTO& answer) {
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnAddReferralFriendRequestComplete Code -> {}", static_cast<int>(code)));
    SupportLog("Add Friend Response. Return Code: " + ToString(code));
    _isRegistrationUnderWay = false;
    if (code > ReturnCodes::OK) Prefs::SetString(RefusedReferrerKey, Player().GetReferrerUserId());
    if (code != ReturnCodes::OK) return _onAddReferralFriend(code);
    Prefs::DeleteKey(RefusedReferrerKey);
    Player().SetReferrerUserId("");
    _onAddReferralFriend(ReturnCodes::OK);
    OnReferralFriendAdded();
}

void ReferralController::ClaimReferralGifts(const std::string& claimUserId, ClaimCallback callback) {
    _onClaimReferralGifts = std::move(callback);
    // Noted before this claim: an earlier claim of the same gift is still unanswered.
    const bool wasNoted = IsNoted(claimUserId);
    if (!wasNoted) {
        std::vector<std::string> noted = NotedClaims();
        noted.push_back(claimUserId);
        KeepNotedClaims(noted);
    }
    _isClaimUnderWay = true;
    Controllers().NetworkController->ClaimReferralGiftsRequest(
        {claimUserId}, {this, [this, claimUserId, wasNoted](const ClaimReferralGiftsResponseDTO& answer) {
                            OnClaimReferralGiftsComplete(claimUserId, wasNoted, answer);
                        }});
}

void ReferralController::OnClaimReferralGiftsComplete(const std::string& claimUserId, bool wasNoted,
                                                      const ClaimReferralGiftsResponseDTO& answer) {
    _isClaimUnderWay = false;
    const ReturnCodes code = answer.serverReturnCode;
    _logController.Log(ZundLogLevels::Warning,
                       fmt::format("OnClaimReferralGiftsRequestComplete Code -> {}", static_cast<int>(code)));
    SupportLog("Claim Friend Gift Response. Return Code: " + ToString(code));
    // "Already added" for a claim noted before, and not settled meanwhile: the backend took the claim whose answer
    // never came, and its gold is owed.
    const bool isUnheardClaim = code == ReturnCodes::AlreadyAddedReferralGift && wasNoted && IsNoted(claimUserId);
    if (code >= ReturnCodes::OK) Forget(claimUserId);
    std::vector<ReferralGiftDTO> remaining = answer.remainingReferralGifts;
    if (isUnheardClaim) {
        remaining = Player().GetReferralGifts();
        std::erase_if(remaining, [&](const ReferralGiftDTO& gift) { return gift.userId == claimUserId; });
    } else if (code != ReturnCodes::OK) {
        return _onClaimReferralGifts(code, nullptr);
    }
    Player().SetReferralGifts(remaining);
    Player().AddGold(GiftGold, "invite_sent");
    SupportLog(fmt::format("Friend Gift Claimed. Gold Reward: {}", GiftGold));
    _onClaimReferralGifts(ReturnCodes::OK, &remaining);
}

bool ReferralController::ShouldShowInviteFriendsPopupAutomatic() const {
    return Player().GetInvitePopupABStatus() == 1 && Player().GetSessionCount() != 1;
}

void ReferralController::ShowInAppOfferPopupAutomatic() {
    Prefs::SetInt(LastShowInviteFriendsPopupTimeKey, Controllers().TimeController->GetServerUTCTimestamp());
    InviteFriendsPopupArgs args;
    args.OnInviteFriends = {this, &ReferralController::OnInviteFriendsButtonClicked};
    args.OnPopupOpen = {this, &ReferralController::OnInviteFriendsPopupOpen};
    args.OnPopupClose = {this, &ReferralController::OnInviteFriendsPopupClose};
    Controllers().PopupController->ShowInviteFriendsPopup(std::move(args));
}

// The automatic popup's own handlers: the popup shares the link itself, and nothing else follows from it.
void ReferralController::OnInviteFriendsButtonClicked() {}
void ReferralController::OnInviteFriendsPopupOpen() {}
void ReferralController::OnInviteFriendsPopupClose() {}

void ReferralController::SupportLog(const std::string& line) {
    Controllers().SupportLogController->Log(line, "ReferralController");
}

}  // namespace tandix
