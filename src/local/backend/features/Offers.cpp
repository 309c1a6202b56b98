// Piggy-bank tokens, the subscription's daily reward, and the offers behind links.

#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/network/wire/RewardRecords.h"

namespace tandix::backend {
namespace {

// Answers requests about one-off rewards by comparing what the settings grant with what the player
// has already taken. The taken side is one OfferClaims document per player, which handlers load,
// change and save whole. Each claiming handler runs its check first and writes after it, so a
// refused claim leaves storage untouched. The subscription reward also keeps its claim time in the
// stored player. Link offers share one check between reading and claiming, and AddOfferRoutes
// binds the handlers to endpoints.
constexpr std::int64_t SecondsPerDay = 86400;

struct OfferClaims {
    static constexpr std::string_view DocumentName = "offerClaims";

    int piggyBankTokensUsed = 0;
    std::vector<std::string> links;                 // "KIND:ID"
    std::int64_t subscriptionRewardsClaimedAt = 0;  // unix seconds; the player's copy holds it in 32 bits

    // The quoted names are the keys in the stored document. A renamed key would no longer find
    // what was saved under the old one, and rewards already taken would count as unclaimed.
    void Fields(json::Fields& f) {
        f("piggyBankTokensUsed", piggyBankTokensUsed)("links", links);
        f("subscriptionRewardsClaimedAt", subscriptionRewardsClaimedAt);
    }
};

// --- Piggy-bank tokens ---

int TokensLeft(const RequestContext& context) {
    const int used = context.Load<OfferClaims>().piggyBankTokensUsed;
    // Taking the larger value first keeps the result from going below 0 when the setting is
    // lowered after tokens were used. With a setting of 5 and 3 used, 2 are left; with a setting
    // of 3 and 5 used, it is 5 - 5 = 0.
    return std::max(context.settings["localPiggyBankTokens"].AsInt(), used) - used;
}

ReturnCodes GetPiggyBankToken(RequestContext& context, const BaseRequestDTO&, GetPiggyBankTokenResponseDTO& answer) {
    answer.piggyBankTokenAvailable = TokensLeft(context);
    return ReturnCodes::OK;
}

ReturnCodes ClaimPiggyBankToken(RequestContext& context, const BaseRequestDTO&, ClaimPiggyBankTokenResponseDTO&) {
    // Comparing with 0 is enough because TokensLeft never returns a negative number.
    if (TokensLeft(context) == 0) return ReturnCodes::AlreadyClaimed;
    auto claims = context.Load<OfferClaims>();
    ++claims.piggyBankTokensUsed;
    context.Save(claims);
    return ReturnCodes::OK;
}

// --- The subscription's daily reward ---

ReturnCodes CheckSubscriptionReward(const RequestContext& context) {
    const UserDataServerResponseDTO player = context.Load<StoredPlayer>().userData;
    if (player.subscriptionType == static_cast<int>(SubscriptionTypes::None)) return ReturnCodes::InvalidAuthorization;
    // The later of the two moments counts, so an older value in either document does not open the
    // day's reward again.
    const std::int64_t claimedAt = std::max<std::int64_t>(context.Load<OfferClaims>().subscriptionRewardsClaimedAt,
                                                          player.subscriptionRewardsClaimTimestamp);
    // Compares whole days since the epoch, not 24-hour spans. A claim at 86399 is on day 0, so the
    // next can follow at 86400; a claim at 86400 blocks until 172800. A claim time on a later day
    // than now is refused too.
    return claimedAt / SecondsPerDay < context.now / SecondsPerDay ? ReturnCodes::OK : ReturnCodes::AlreadyClaimed;
}

ReturnCodes VerifySubscriptionRewards(RequestContext& context, const BaseRequestDTO&,
                                      SubscriptionVerifyRewardsResponseDTO& answer) {
    // Filled in before the check, so the answer carries the server's time even when the reward is
    // refused.
    answer.subscriptionRewardsVerifyTimestamp = Saturate(context.now);
    return CheckSubscriptionReward(context);
}

ReturnCodes ClaimSubscriptionRewards(RequestContext& context, const BaseRequestDTO&,
                                     SubscriptionClaimRewardsResponseDTO& answer) {
    if (const ReturnCodes code = CheckSubscriptionReward(context); code != ReturnCodes::OK) return code;
    // In the player's copy too, because every sync takes this moment from there.
    auto player = context.Load<StoredPlayer>();
    // Assigns from right to left: the player's copy first, then the answer, so both hold the same
    // 32-bit value.
    answer.subscriptionRewardsClaimTimestamp = player.userData.subscriptionRewardsClaimTimestamp =
        Saturate(context.now);
    context.Save(player);
    auto claims = context.Load<OfferClaims>();
    claims.subscriptionRewardsClaimedAt = context.now;
    context.Save(claims);
    return ReturnCodes::OK;
}

// --- Link offers: the setting "localLinkOffers", by kind and id ---

enum class LinkKind { Claim, Video, Purchase };

// These words are both the keys of the setting and the prefixes of stored claims. Changing one
// would hide its configured offers and forget the claims made under it.
std::string KindName(LinkKind kind) {
    return kind == LinkKind::Claim ? "claim" : kind == LinkKind::Video ? "rv" : "iap";
}

const json::Value& FindOffer(const RequestContext& context, LinkKind kind, const std::string& id) {
    return context.settings["localLinkOffers"][KindName(kind)][id];
}

// An offer that is not listed counts as withdrawn.
ReturnCodes CheckOffer(const RequestContext& context, LinkKind kind, const std::string& id) {
    if (id.empty()) return ReturnCodes::MissingNotificationField;
    // Looked up before the offer itself, so a claimed offer still answers as claimed after it has
    // expired or left the settings. The whole text must match, case included.
    if (std::ranges::count(context.Load<OfferClaims>().links, KindName(kind) + ":" + id) > 0) {
        return ReturnCodes::AlreadyClaimedNotification;
    }
    const json::Value& offer = FindOffer(context, kind, id);
    const std::int64_t expiresAt = offer["expiresAt"].AsInt64();
    // An expiresAt of 0 or less means no end. The end moment itself is already too late: with
    // expiresAt 1000 the offer is open at 999 and over at 1000.
    const bool isOver = offer.Size() == 0 || (expiresAt > 0 && expiresAt <= context.now);
    return isOver ? ReturnCodes::AlreadyFinishedNotification : ReturnCodes::OK;
}

template <LinkKind Kind, class Request, class Answer>
ReturnCodes GetOffer(RequestContext& context, const Request& request, Answer& answer) {
    if (const ReturnCodes code = CheckOffer(context, Kind, request.offerId); code != ReturnCodes::OK) return code;
    // A listed offer whose fields do not fit the answer type ends here as missing data, and the
    // answer is not touched.
    const auto offer = json::FromValue<Answer>(FindOffer(context, Kind, request.offerId));
    if (!offer) return ReturnCodes::MissingNotificationData;
    answer = *offer;
    return ReturnCodes::OK;
}

template <LinkKind Kind, class Request, class Answer>
ReturnCodes ClaimOffer(RequestContext& context, const Request& request, Answer&) {
    if (const ReturnCodes code = CheckOffer(context, Kind, request.offerId); code != ReturnCodes::OK) return code;
    auto claims = context.Load<OfferClaims>();
    // CheckOffer has just refused an id already in the list, so an entry is added at most once. An
    // offer "abc" of kind Video is stored as "rv:abc".
    claims.links.push_back(KindName(Kind) + ":" + request.offerId);
    context.Save(claims);
    return ReturnCodes::OK;
}

// Kind is named by the caller, while Request and Answer are deduced from the endpoint, so a
// handler cannot be bound with types that differ from its endpoint's.
template <LinkKind Kind, class Request, class Answer>
void AddGet(Router& router, const Endpoint<Request, Answer>& endpoint) {
    router.Add(endpoint, GetOffer<Kind, Request, Answer>);
}

template <LinkKind Kind, class Request, class Answer>
void AddClaim(Router& router, const Endpoint<Request, Answer>& endpoint) {
    router.Add(endpoint, ClaimOffer<Kind, Request, Answer>);
}

}  // namespace

void AddOfferRoutes(Router& router) {
    router.Add(endpoints::GetPiggyBankToken, GetPiggyBankToken);
    router.Add(endpoints::ClaimPiggyBankToken, ClaimPiggyBankToken);
    router.Add(endpoints::VerifySubscriptionRewards, VerifySubscriptionRewards);
    router.Add(endpoints::ClaimSubscriptionRewards, ClaimSubscriptionRewards);
    AddGet<LinkKind::Claim>(router, endpoints::GetNotificationReward);
    AddClaim<LinkKind::Claim>(router, endpoints::ClaimNotificationReward);
    AddGet<LinkKind::Video>(router, endpoints::GetVideoAdReward);
    AddClaim<LinkKind::Video>(router, endpoints::ClaimVideoAdReward);
    AddGet<LinkKind::Purchase>(router, endpoints::GetNotificationIap);
}

}  // namespace tandix::backend
