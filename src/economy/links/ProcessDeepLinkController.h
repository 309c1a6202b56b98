#pragma once

#include <optional>
#include <set>
#include <string>

#include "economy/links/PendingOffers.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct GetNotificationIapResponseDTO;
struct LinkRewardResponseDTO;
struct Url;

/// Turns the links that open the game into rewards: tandix://claim?offerId=ID is collected with a tap, and
/// tandix://rv?offerId=ID with a video. The backend says what an offer holds, and lets each be claimed once.
/// Offers wait for the menu; those that are not settled are taken up again at the next start, except the videos. A
/// claim of either kind whose answer never came is sent again at the next start.
class ProcessDeepLinkController : public Component {
public:
    /// Null before "StarterScene".
    static ProcessDeepLinkController* Instance();

    /// The last link.
    std::string deeplinkURL = "[none]";

    void OnDeepLinkActivated(const std::string& url);
    /// Offers the store product that the link names. No host leads here.
    void ProcessShopDeeplink(const Url& uri);

    /// The id as it is written in the query, or empty when that names none. Nothing for a malformed query: an empty
    /// one, one that names a key twice, or "offerId" without "=".
    static std::optional<std::string> ReadOfferId(std::string_view query);

private:
    void OnCreate() override;
    void OnStart() override;
    /// False for a malformed link.
    bool ProcessNotifDeeplink(const Url& uri);
    Task WaitUntilReady(bool needsStore);

    Task GetNotificationRewardRequest(std::string offerId);
    void OnNotificationReward(const std::string& offerId, const LinkRewardResponseDTO& reward);
    void ClaimNotificationRewardRequest(const std::string& offerId, const LinkRewardResponseDTO& reward);

    Task GetVideoAdRewardRequest(std::string offerId);
    void OnVideoAdReward(const std::string& offerId, const LinkRewardResponseDTO& reward);
    void ClaimVideoAdRewardRequest(const std::string& offerId, const LinkRewardResponseDTO& reward);

    /// Sends a claim, noted first with the reward it pays: a claim whose answer never came is sent again at the next
    /// start, and "already claimed" for it pays the noted reward once.
    void SendClaim(bool isVideo, const std::string& offerId, const LinkRewardResponseDTO& reward);
    Task SettleUnheardClaims();  // the videos'; the others are settled by their offer, asked for again

    Task GetNotificationIapRequest(std::string offerId);
    void OnNotificationIap(const std::string& offerId, const GetNotificationIapResponseDTO& offer);

    PendingOffers _notificationReward{"NotificationRewards"};
    PendingOffers _videoAdReward{"VideoAdRewards"};
    PendingOffers _notificationIap{"NotificationIaps"};
    std::set<std::string> _claimsOnTheWay;  // by the key of their note
};

}  // namespace tandix
