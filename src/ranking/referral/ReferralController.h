#pragma once

#include <vector>

#include "core/log/ZundLogController.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/ReturnCodes.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

struct AddReferralFriendResponseDTO;
struct ClaimReferralGiftsResponseDTO;

/// Invitations between players. An invited player's stored referrer id becomes a referral on the backend once the
/// player has a token, a synced record and an advertising id, sent again after each sync until an answer comes; each
/// referral leaves the inviter a gift of gold.
class ReferralController : public Component {
public:
    static constexpr int GiftGold = 100;

    /// (code, the gifts still waiting; null unless the code is OK).
    using ClaimCallback = Callback<ReturnCodes, const std::vector<ReferralGiftDTO>*>;

    Event<> OnReferralFriendAdded;

    void AddReferralFriend(const std::string& referrerUserId, const std::string& userAdId,
                           Callback<ReturnCodes> callback = {});
    /// Adds the gold once per successful claim, however many gifts the friend brought. A claim whose answer never
    /// came stays noted until an answer settles it: sent again, "already added" for it means the backend took it.
    void ClaimReferralGifts(const std::string& claimUserId, ClaimCallback callback);

    /// Needs the invite popup's switch, which the shipped configuration leaves off, and a session after the first.
    bool ShouldShowInviteFriendsPopupAutomatic() const;
    /// Opens the invite-friends popup.
    void ShowInAppOfferPopupAutomatic();

private:
    void OnStart() override;
    void OnReferrerUserIdChanged(const std::string& id);
    void OnTokenReceived();
    void OnTokenPresent();
    void OnInviteFriendsButtonClicked();
    void OnInviteFriendsPopupOpen();
    void OnInviteFriendsPopupClose();
    void OnSyncSuccess();
    void ProcessAddReferralFriend(bool delivered, const std::string& advertisingId);
    void OnAddReferralFriendComplete(const AddReferralFriendResponseDTO& answer);
    void OnClaimReferralGiftsComplete(const std::string& claimUserId, bool wasNoted,
                                      const ClaimReferralGiftsResponseDTO& answer);
    void SettleUnheardClaims();
    void SendUnheardRegistration();
    void SupportLog(const std::string& line);

    Callback<ReturnCodes> _onAddReferralFriend;
    ClaimCallback _onClaimReferralGifts;
    bool _isClaimUnderWay = false;
    bool _isRegistrationUnderWay = false;
    ZundLogController _logController{ZundLogLevels::Log, "ReferralController"};
};

}  // namespace tandix
