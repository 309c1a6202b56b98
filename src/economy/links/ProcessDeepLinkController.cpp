/*
 * Turns links that open the game, and offers left from earlier runs, into popups, and pays link
 * rewards on the backend's answer. A link's offer id goes to a request coroutine, which waits
 * until the game is ready; the answer opens a popup, and its collect button leads to SendClaim.
 * Two kinds of stored state carry unfinished work to the next start: the lists of pending offers,
 * and the notes of claims without an answer, each with its reward. Answers that decide nothing
 * leave that state alone.
 */
#include "economy/links/ProcessDeepLinkController.h"

#include <map>

#include "ads/AdvertisementController.h"
#include "ads/skip_its/SkipItsController.h"
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "analytics/web_to_app/DeeplinkUtil.h"
#include "analytics/web_to_app/ZedoruzAvuviro.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/util/GameConstants.h"
#include "economy/links/VideoAdRewardPopup.h"
#include "economy/lives/LifeController.h"
#include "economy/purchase/GenericIapPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "economy/rewards/GenericRewardPopUpArgs.h"
#include "economy/subscription/TandixClubDTO.h"
#include "platform/json/Json.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/RewardRecords.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

// Offer ids that contain one of these two texts take their contents from the game's own
// configuration instead of from the backend's offer.
constexpr std::string_view SkipItsProducts = "tandix.skip.rv.";
constexpr std::string_view ClubProducts = "tandix.fernwick.";

struct InstanceSlot {
    Handle<ProcessDeepLinkController> instance;
};

NetworkController& Network() {
    return *Controllers().NetworkController;
}

/// Claims sent whose answer never came, by kind and offer id, each with the reward it pays.
constexpr const char* UnheardClaimsKey = "LinkRewardClaimsUnheard";
constexpr std::string_view VideoPrefix = "rv:";

// The kind is part of the key, so offer 42 as a video ("rv:42") and as a plain reward ("claim:42")
// have separate notes.
std::string UnheardClaimKey(bool isVideo, const std::string& offerId) {
    return (isVideo ? std::string(VideoPrefix) : std::string("claim:")) + offerId;
}

json::Value UnheardClaims() {
    // A missing, unreadable or non-object value counts as no notes, so callers can use the result
    // as an object without checking.
    json::Value claims = json::Parse(Prefs::GetString(UnheardClaimsKey)).value_or(json::Value::Object());
    return claims.IsObject() ? claims : json::Value::Object();
}

void StoreUnheardClaims(const json::Value& claims) {
    if (claims.Members().empty()) {
        Prefs::DeleteKey(UnheardClaimsKey);
    } else {
        Prefs::SetString(UnheardClaimsKey, json::Write(claims));
    }
    // SendClaim relies on the flush: the note must be in the store before its request leaves, or a
    // game killed in between would forget the claim.
    Prefs::Flush();
}

/// The backend did not get to decide, so the offer stays pending.
bool IsUndecided(const BaseResponseDTO& answer) {
    return answer.serverReturnCode < ReturnCodes::OK;
}

bool IsAccepted(const BaseResponseDTO& answer) {
    // Not the opposite of IsUndecided: codes above OK are decisions as well, but refusals.
    return answer.serverReturnCode == ReturnCodes::OK;
}

void ToastRefusal(const BaseResponseDTO& answer) {
    InformationTextController& toasts = *Controllers().InformationTextController;
    // Other codes pass without a message.
    if (answer.serverReturnCode == ReturnCodes::AlreadyClaimedNotification) {
        toasts.ShowInfoText("You already claimed this reward!");
    } else if (answer.serverReturnCode == ReturnCodes::AlreadyFinishedNotification) {
        toasts.ShowInfoText("Offer is expired");
    }
}

void CopyAmounts(const LinkRewardAmountsDTO& amounts, BundleAmounts& args) {
    args.Freeze = amounts.freeze;
    args.Lives = amounts.lives;
    args.Coins = amounts.coins;
    args.Hint = amounts.hint;
    args.Extratime = amounts.extratime;
    args.Skipit = amounts.skipit;
    args.Magnet = amounts.magnet;
    args.Adblock = amounts.adblock;
}

/// Answers what was granted, as analytics lists it.
Product Grant(const LinkRewardAmountsDTO& reward, const std::string& goldSource) {
    UserController& player = *Controllers().UserController;
    Product granted;
    const auto grantBooster = [&](PowerUpTypes type, int amount) {
        // Amounts of zero or less leave the player's record alone.
        if (amount > 0) player.IncreasePowerUpAmount(type, amount);
        granted.AddItemIfAny(std::string(ToString(type)), "booster", amount);
    };

    grantBooster(PowerUpTypes::FreezeTime, reward.freeze);
    // This is a length of infinite life, not a number of lives.
    if (reward.lives > 0) Controllers().LifeController->InfiniteLifeWithoutFullLife(reward.lives);
    granted.AddItemIfAny("infiniteLife", "life", reward.lives);
    if (reward.coins > 0) {
        player.AddGold(reward.coins, goldSource);
        granted.AddVirtualCurrency("gold", "currency", reward.coins);
    }
    grantBooster(PowerUpTypes::Hint, reward.hint);
    grantBooster(PowerUpTypes::ExtraTime, reward.extratime);
    if (reward.skipit > 0) player.AddSkipIts(reward.skipit);
    granted.AddItemIfAny("skipIts", "skipIts", reward.skipit);
    grantBooster(PowerUpTypes::Magnet, reward.magnet);
    if (reward.adblock > 0) player.AddAdBlockTime(reward.adblock);
    granted.AddItemIfAny("adBlock", "adBlock", reward.adblock);
    return granted;
}

ProductTypes ProductOf(const std::string& offerId) {
    // Needs an id that the store knows, as the result is used unchecked. GetNotificationIapRequest
    // runs CanBeSold before it asks for an offer.
    return Controllers().PurchaseController->FindStoreProductFromProductId(offerId)->ProductType;
}

bool CanBeSold(const std::string& offerId) {
    const PurchaseController& purchases = *Controllers().PurchaseController;
    // A product without a price text cannot be offered, even if the store lists it. The product
    // check also has to come before the ProductOf calls below.
    if (!purchases.FindStoreProductFromProductId(offerId) || purchases.GetProductPriceString(offerId).empty())
        return false;
    if (text::Contains(offerId, SkipItsProducts)) {
        return Controllers().SkipItsController->GetSkipItsForOffer(ProductOf(offerId)) != 0;
    }
    if (text::Contains(offerId, ClubProducts)) {
        return Controllers().ConfigController->TandixClubConfig->GetTandixClubProduct(ProductOf(offerId)) != nullptr;
    }
    return true;
}

BundleAmounts ClubAmounts(ProductTypes product) {
    PurchaseReward reward = Controllers().ConfigController->TandixClubConfig->GetPurchaseRewardForOffer(product);
    std::vector<PowerUpDTO>& boosters = reward.PowerUpRewardList;
    // Pads a shorter list, so that the four places read below exist: hint, freeze, magnet and
    // extra time, in that order. A new order in the configured list would hand out the wrong
    // boosters here.
    boosters.resize(4);  // read by place, not by type
    return {.Freeze = boosters[1].powerUpAmount,
            .Lives = reward.InfiniteLifeRewardMinutes,
            .Coins = reward.GoldRewardAmount,
            .Hint = boosters[0].powerUpAmount,
            .Extratime = boosters[3].powerUpAmount,
            .Skipit = reward.SkipItsRewardAmount,
            .Magnet = boosters[2].powerUpAmount};
}

}  // namespace

ProcessDeepLinkController* ProcessDeepLinkController::Instance() {
    return Global<InstanceSlot>().instance;
}

void ProcessDeepLinkController::OnCreate() {
    // There is one controller for the whole run: a second one goes before it hears any link.
    if (Instance() != nullptr && Instance() != this) {
        SetEnabled(false);
        DestroyComponent();
        return;
    }
    Global<InstanceSlot>().instance = this;
}

void ProcessDeepLinkController::OnStart() {
    _notificationReward.Load();
    // Each request waits at least the second in WaitUntilReady before it does anything, so no
    // answer removes an id while this loop walks the list.
    for (const std::string& id : _notificationReward.Ids()) Run(GetNotificationRewardRequest(id));
    Run(SettleUnheardClaims());
    _notificationIap.Load();
    for (const std::string& id : _notificationIap.Ids()) Run(GetNotificationIapRequest(id));

    Application::OnLink().Add(this, &ProcessDeepLinkController::OnDeepLinkActivated);
    // The link that started the game may have come before the handler was added, so it is fetched
    // by hand.
    if (!Application::LastLink().empty()) OnDeepLinkActivated(Application::LastLink());
}

void ProcessDeepLinkController::OnDeepLinkActivated(const std::string& url) {
    deeplinkURL = url;
    const std::optional<Url> uri = Url::Parse(url);
    if (!uri) return Log::Warning("The game was opened with a link that is not an address");
    // False ends the handling of a reward link whose query cannot be read. Other links, and reward
    // links that were taken up, go on to the web-to-app handler below.
    if (uri->scheme == "tandix" && !ProcessNotifDeeplink(*uri)) return;
    Log::Info("Deeplink revudid launched with url {}", DeeplinkUtil::Redact(url));
    ZedoruzAvuviro::Instance()->ProcessDeepLink(url);
}

std::optional<std::string> ProcessDeepLinkController::ReadOfferId(std::string_view query) {
    // No result means a query to reject, and an empty text means one without an offerId. So
    // "offerId=a7&x=1" gives "a7" and "x=1" gives "", while "x=1&x=2" and a bare "offerId" give no
    // result.
    if (query.empty()) return std::nullopt;
    std::map<std::string, std::optional<std::string>> values;
    for (const std::string& piece : text::Split(query, '&')) {
        const std::vector<std::string> elements = text::Split(piece, '=');
        const auto value = elements.size() > 1 ? std::optional(elements[1]) : std::nullopt;
        // A key given twice is ambiguous, so the whole query is rejected rather than one value
        // picked.
        if (!values.emplace(elements[0], value).second) return std::nullopt;
    }
    const auto offerId = values.find("offerId");
    return offerId == values.end() ? "" : offerId->second;
}

bool ProcessDeepLinkController::ProcessNotifDeeplink(const Url& uri) {
    if (uri.host != "claim" && uri.host != "rv") return true;
    const std::optional<std::string> offerId = ReadOfferId(uri.query);
    if (!offerId) return false;

    // An id the stored list cannot hold is still asked for; it is only not kept for the next start.
    if (uri.host == "claim") {
        _notificationReward.Add(*offerId);
        Run(GetNotificationRewardRequest(*offerId));
    } else {
        _videoAdReward.Add(*offerId);
        Run(GetVideoAdRewardRequest(*offerId));
    }
    return true;
}

void ProcessDeepLinkController::ProcessShopDeeplink(const Url& uri) {
    const std::optional<std::string> offerId = ReadOfferId(uri.query);
    // Stricter than the reward links: an id that is empty, already pending or not storable is not
    // asked for.
    if (offerId && _notificationIap.Add(*offerId)) Run(GetNotificationIapRequest(*offerId));
}

Task ProcessDeepLinkController::WaitUntilReady(bool needsStore) {
    // The waits run one after another, and a condition that has passed is not checked again. The
    // store comes into it only for purchase offers, whose price CanBeSold reads.
    co_await Until([] { return Scenes::ActiveName() == GameConstants::MenuScene; });
    if (needsStore) co_await Until([] { return Controllers().PurchaseController->IsInitialized(); });
    co_await Until([] { return !Controllers().UserController->Token.empty(); });
    co_await Seconds(1);
}

// The id is taken by value because the coroutine outlives the call, and the listed string it came
// from may be erased meanwhile.
Task ProcessDeepLinkController::GetNotificationRewardRequest(std::string offerId) {
    co_await WaitUntilReady(false);
    Log::Info("Getting notification reward with CS Offer Id = ");
    Network().GetNotificationRewardRequest(offerId, {this, [this, offerId](const LinkRewardResponseDTO& reward) {
                                                         OnNotificationReward(offerId, reward);
                                                     }});
}

void ProcessDeepLinkController::OnNotificationReward(const std::string& offerId, const LinkRewardResponseDTO& reward) {
    // The id stays in the stored list, so the next start asks again.
    if (IsUndecided(reward)) return;
    if (!IsAccepted(reward)) {
        _notificationReward.Remove(offerId);
        // Claimed by this player's claim, whose answer never came: the noted reward is owed.
        json::Value unheard = UnheardClaims();
        const std::string key = UnheardClaimKey(false, offerId);
        // Read before the note is removed below. This is the path of a claim cut off by the end of
        // the game: the id was still pending, the new start asks for the offer, the backend says
        // it is claimed, and the note tells what to pay.
        const auto noted = unheard.Has(key) ? json::FromValue<LinkRewardResponseDTO>(unheard[key]) : std::nullopt;
        // Goes at every refusal, not just when it is paid, since a note left behind could be paid
        // on a later "already claimed".
        unheard.Remove(key);
        StoreUnheardClaims(unheard);
        if (noted && reward.serverReturnCode == ReturnCodes::AlreadyClaimedNotification) {
            Grant(*noted, "notification_reward_" + offerId);
            return;
        }
        return ToastRefusal(reward);
    }
    GenericRewardPopUpArgs args{.Title = reward.title, .Message = reward.message};
    CopyAmounts(reward, args);
    // The offer stays pending while the popup is open and is removed when the claim is decided. A
    // popup closed without collecting therefore comes back at the next start.
    args.OnCollectButtonClicked = {this, [this, offerId, reward] { ClaimNotificationRewardRequest(offerId, reward); }};
    Log::Info("Attempting to show notification reward popup and nothing else.");
    Popups().ShowGenericRewardPopup(args);
}

void ProcessDeepLinkController::ClaimNotificationRewardRequest(const std::string& offerId,
                                                               const LinkRewardResponseDTO& reward) {
    SendClaim(false, offerId, reward);
}

Task ProcessDeepLinkController::GetVideoAdRewardRequest(std::string offerId) {
    co_await WaitUntilReady(false);
    Network().GetVideoAdRewardRequest(
        offerId, {this, [this, offerId](const LinkRewardResponseDTO& reward) { OnVideoAdReward(offerId, reward); }});
}

void ProcessDeepLinkController::OnVideoAdReward(const std::string& offerId, const LinkRewardResponseDTO& reward) {
    // Unlike a notification reward, a video offer stops being pending at the first decided answer,
    // before its popup is even shown.
    if (!IsUndecided(reward)) _videoAdReward.Remove(offerId);
    if (!IsAccepted(reward)) return ToastRefusal(reward);
    VideoAdRewardPopUpArgs args{.Title = reward.title, .Message = reward.message};
    CopyAmounts(reward, args);
    args.OnCollectButtonClicked = {this, [this, offerId, reward] { ClaimVideoAdRewardRequest(offerId, reward); }};
    Log::Info("Attempting to show video ad reward popup and nothing else.");
    Popups().ShowVideoAdRewardPopup(args);
}

void ProcessDeepLinkController::ClaimVideoAdRewardRequest(const std::string& offerId,
                                                          const LinkRewardResponseDTO& reward) {
    SendClaim(true, offerId, reward);
}

void ProcessDeepLinkController::SendClaim(bool isVideo, const std::string& offerId,
                                          const LinkRewardResponseDTO& reward) {
    const std::string key = UnheardClaimKey(isVideo, offerId);
    // A second claim would be answered "already claimed" before the first one's acceptance arrived, and pay again.
    if (!_claimsOnTheWay.insert(key).second) return;
    json::Value unheard = UnheardClaims();
    // Has to be read before Set below, after which the key would be there for every claim.
    const bool wasUnheard = unheard.Has(key);
    unheard.Set(key, json::ToValue(reward));
    StoreUnheardClaims(unheard);
    // Everything is captured by value, as the answer comes after SendClaim has returned.
    const auto onAnswer = [this, isVideo, offerId, reward, key, wasUnheard](const BaseResponseDTO& answer) {
        // Released for undecided answers too, so that the player can send the claim again in this
        // run.
        _claimsOnTheWay.erase(key);
        if (IsUndecided(answer)) return;  // the backend may have it: the note stays for the next start
        json::Value notes = UnheardClaims();
        // The note is gone from the store before the grant, so the next start cannot pay from it
        // again.
        notes.Remove(key);
        StoreUnheardClaims(notes);
        (isVideo ? _videoAdReward : _notificationReward).Remove(offerId);
        // "Already claimed" for a claim that was noted before this one left is that claim, never heard of.
        const bool isPaid =
            IsAccepted(answer) || (wasUnheard && answer.serverReturnCode == ReturnCodes::AlreadyClaimedNotification);
        if (!isPaid) return;
        if (!isVideo) {
            Grant(reward, "notification_reward_" + offerId);
            return;
        }
        // The reward is paid here as well: Grant runs while the arguments are built, and its
        // result is what analytics reports. Dropping this call would drop the payment.
        Controllers().AnalyticsController->RewardVideoCollect(
            "VideoAdRewardPopup", AdvertisementController::Instance()->LastLoadedRewardedVideoNetworkName,
            Grant(reward, "video_ad_reward_" + offerId));
    };
    if (isVideo) {
        Network().ClaimVideoAdRewardRequest(offerId, {this, onAnswer});
    } else {
        Network().ClaimNotificationRewardRequest(offerId, {this, onAnswer});
    }
}

Task ProcessDeepLinkController::SettleUnheardClaims() {
    if (UnheardClaims().Members().empty()) co_return;
    co_await WaitUntilReady(false);
    // A pending offer is asked for again, and its answer settles the claim; a video's offer is not.
    for (const auto& [key, noted] : UnheardClaims().Members()) {
        const auto reward = json::FromValue<LinkRewardResponseDTO>(noted);
        // The note "rv:42" is sent as offer 42, and SendClaim builds the same key from it. It
        // finds the note there, so both an acceptance and an "already claimed" pay the reward.
        if (reward && key.starts_with(VideoPrefix)) SendClaim(true, key.substr(VideoPrefix.size()), *reward);
    }
}

Task ProcessDeepLinkController::GetNotificationIapRequest(std::string offerId) {
    // The store must be ready first, otherwise CanBeSold could find no product or price and the
    // offer would be dropped below.
    co_await WaitUntilReady(true);
    if (!CanBeSold(offerId)) {
        // Removed from the stored list as well, so later starts do not ask for it.
        _notificationIap.Remove(offerId);
        co_return;
    }
    Network().GetNotificationIapRequest(offerId, {this, [this, offerId](const GetNotificationIapResponseDTO& offer) {
                                                      OnNotificationIap(offerId, offer);
                                                  }});
}

void ProcessDeepLinkController::OnNotificationIap(const std::string& offerId,
                                                  const GetNotificationIapResponseDTO& offer) {
    // Any decision settles the offer, acceptance included, so its popup is not brought back at the
    // next start.
    if (!IsUndecided(offer)) _notificationIap.Remove(offerId);
    // Refusals are silent here, without the messages that the reward links show.
    if (!IsAccepted(offer)) return;

    GenericIapPopUpArgs args{.Title = offer.title, .Message = offer.message, .OfferId = offerId};
    if (text::Contains(offerId, SkipItsProducts)) {
        args.Skipit = Controllers().SkipItsController->GetSkipItsForOffer(ProductOf(offerId));
    } else if (text::Contains(offerId, ClubProducts)) {
        // Assigns just the amounts part of the args and leaves the title, message and offer id set
        // above as they are.
        static_cast<BundleAmounts&>(args) = ClubAmounts(ProductOf(offerId));
    } else {
        CopyAmounts(offer, args);
        args.Adremove = offer.adremove;
    }
    Log::Info("Attempting to show notification iap popup and nothing else.");
    Popups().ShowGenericIapPopup(args);
}

}  // namespace tandix
