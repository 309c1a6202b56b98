// The season pass. Seasons follow one another on the backend's clock, four weeks each from a Monday; a player is
// enrolled in the running one once the level the device last synced has reached the pass's minimum level, and
// progress counts from that level. Every answer carries the whole season as it is kept here, so the device never
// has to work one out for itself.

#include <algorithm>

#include <fmt/format.h>

#include "local/backend/Features.h"
#include "local/backend/features/BattlePass.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "player/network/wire/BattlePassRecords.h"

namespace tandix::backend {
namespace battle_pass {
namespace {

constexpr std::int64_t DaySeconds = 86400;
constexpr std::int64_t FirstMonday = 4 * DaySeconds;  // 5 January 1970
constexpr std::int64_t SeasonSeconds = 28 * DaySeconds;
constexpr int DefaultMinLevel = 21;
constexpr int TierCount = 31;
constexpr int BonusBankPeriod = 10;
// Levels each tier needs after the one before it, as the game's tables have them.
constexpr int TierLevels[TierCount] = {0, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5,  5,  6, 6,
                                       6, 6, 7, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10, 10};
constexpr std::size_t MostUnspentPayments = 16;

struct Pass {
    static constexpr std::string_view DocumentName = "battlePass";

    BattlePassDataDTO season;
    std::vector<std::string> unspentPayments;  // order ids of verified purchases not yet turned into premium

    void Fields(json::Fields& f) { f("season", season)("unspentPayments", unspentPayments); }
};

struct Schedule {
    std::string id;
    int endTimestamp = 0;
};

Schedule SeasonAt(std::int64_t now) {
    const std::int64_t number = std::max<std::int64_t>(now - FirstMonday, 0) / SeasonSeconds;
    return {fmt::format("tandix-pass-{}", number + 1), Saturate(FirstMonday + (number + 1) * SeasonSeconds)};
}

int MinLevel(const RequestContext& context) {
    const json::Value& value = context.settings["battlePassMinLevel"];
    return value.IsNumber() ? std::max(value.AsInt(), 1) : DefaultMinLevel;
}

int SyncedLevel(const RequestContext& context) {
    return context.Load<StoredPlayer>().userData.currentLevel;
}

int ThresholdOf(int tier) {
    int threshold = 0;
    for (int t = 1; t <= tier; ++t) threshold += TierLevels[t - 1];
    return threshold;
}

int ProgressOf(const RequestContext& context, const BattlePassDataDTO& season) {
    return std::max(SyncedLevel(context) - season.battlePassJoinLevel, 0);
}

bool IsReached(const RequestContext& context, const BattlePassDataDTO& season, int tier) {
    return ThresholdOf(tier) <= ProgressOf(context, season);
}

bool IsRunning(const RequestContext& context, const BattlePassDataDTO& season) {
    return !season.battlePassId.empty() && context.now < season.endTimestamp;
}

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Levels in the bank since the last tier was reached, or since the last claim when that is later.
int BonusBankProgress(const RequestContext& context, const BattlePassDataDTO& season) {
    const int progress = ProgressOf(context, season);
    const int last = ThresholdOf(TierCount);
    if (progress < last) return 0;
    const int claim = season.battlePassBonusBankRewardLastClaimLevel - season.battlePassJoinLevel;
    const int start = claim < last ? last : std::min(claim, progress);
    return std::clamp(progress - start, 0, BonusBankPeriod);
}

// The codes shared by every claim: no season, or one that is over.
std::optional<ReturnCodes> RefuseOutsideSeason(const RequestContext& context, const Pass& pass) {
    if (pass.season.battlePassId.empty()) return ReturnCodes::NotJoinedBattlePass;
    if (!IsRunning(context, pass.season)) return ReturnCodes::AlreadyFinishedBattlePass;
    return std::nullopt;
}

ReturnCodes GetBattlePassEvent(RequestContext& context, const GetBattlePassEventRequestDTO&,
                               GetBattlePassEventResponseDTO& answer) {
    auto pass = context.Load<Pass>();
    const Schedule running = SeasonAt(context.now);
    if (pass.season.battlePassId != running.id) {
        const int level = SyncedLevel(context);
        if (level < MinLevel(context)) return ReturnCodes::NotJoinedBattlePass;
        pass.season = BattlePassDataDTO{
            .battlePassId = running.id, .battlePassJoinLevel = level, .endTimestamp = running.endTimestamp};
        context.Save(pass);
    }
    answer.battlePassData = pass.season;
    return ReturnCodes::OK;
}

template <class Answer>
ReturnCodes ClaimLane(RequestContext& context, int tier, bool isPremium, int& lastClaimed, Answer& answer) {
    auto pass = context.Load<Pass>();
    answer.battlePassData = pass.season;
    if (const auto refused = RefuseOutsideSeason(context, pass)) return *refused;
    if (tier < 1 || tier > TierCount) return ReturnCodes::InvalidBattlePassRewardIndex;
    BattlePassDataDTO& season = pass.season;
    std::vector<int>& claimed =
        isPremium ? season.battlePassClaimPremiumRewardIndexes : season.battlePassClaimFreeRewardIndexes;
    if (Contains(claimed, tier)) return ReturnCodes::AlreadyClaimedBattlePassReward;
    if (isPremium && !season.isBattlePassPremiumPurchased) return ReturnCodes::NotPurchasedBattlePassPremium;
    if (!IsReached(context, season, tier)) return ReturnCodes::InvalidBattlePassRewardIndex;
    claimed.push_back(tier);
    context.Save(pass);
    answer.battlePassData = season;
    lastClaimed = tier;
    return ReturnCodes::OK;
}

ReturnCodes ClaimFreeReward(RequestContext& context, const ClaimBattlePassFreeRewardRequestDTO& request,
                            ClaimBattlePassFreeRewardResponseDTO& answer) {
    return ClaimLane(context, request.battlePassClaimFreeRewardIndex, false, answer.battlePassLastClaimFreeRewardIndex,
                     answer);
}

ReturnCodes ClaimPremiumReward(RequestContext& context, const ClaimBattlePassPremiumRewardRequestDTO& request,
                               ClaimBattlePassPremiumRewardResponseDTO& answer) {
    return ClaimLane(context, request.battlePassClaimPremiumRewardIndex, true,
                     answer.battlePassLastClaimPremiumRewardIndex, answer);
}

// The bank is for premium players. A claim at the level of the last one is a repeat.
ReturnCodes ClaimBonusBankReward(RequestContext& context, const ClaimBattlePassBonusBankRewardRequestDTO&,
                                 ClaimBattlePassBonusBankRewardResponseDTO& answer) {
    auto pass = context.Load<Pass>();
    answer.battlePassData = pass.season;
    if (const auto refused = RefuseOutsideSeason(context, pass)) return *refused;
    BattlePassDataDTO& season = pass.season;
    if (!season.isBattlePassPremiumPurchased) return ReturnCodes::NotPurchasedBattlePassPremium;
    const int level = SyncedLevel(context);
    if (BonusBankProgress(context, season) < BonusBankPeriod) {
        return season.battlePassBonusBankRewardLastClaimLevel == level ? ReturnCodes::AlreadyClaimedBattlePassReward
                                                                       : ReturnCodes::InvalidBattlePassRewardIndex;
    }
    season.battlePassBonusBankRewardLastClaimLevel = level;
    context.Save(pass);
    answer.battlePassData = season;
    return ReturnCodes::OK;
}

// Premium is turned on only by a payment that this backend has verified and not yet spent; the device's word that
// it paid is not enough. Premium tier 1 holds nothing, and is recorded as claimed with the purchase.
ReturnCodes InformPurchase(RequestContext& context, const InformBattlePassPurchaseRequestDTO&,
                           InformBattlePassPurchaseResponseDTO& answer) {
    auto pass = context.Load<Pass>();
    answer.battlePassData = pass.season;
    if (const auto refused = RefuseOutsideSeason(context, pass)) return *refused;
    BattlePassDataDTO& season = pass.season;
    if (season.isBattlePassPremiumPurchased) return ReturnCodes::AlreadyPurchasedBattlePassPremium;
    if (pass.unspentPayments.empty()) return ReturnCodes::NotPurchasedBattlePassPremium;
    pass.unspentPayments.erase(pass.unspentPayments.begin());
    season.isBattlePassPremiumPurchased = true;
    season.battlePassPremiumPurchasedLevel = SyncedLevel(context);
    if (!Contains(season.battlePassClaimPremiumRewardIndexes, 1))
        season.battlePassClaimPremiumRewardIndexes.push_back(1);
    context.Save(pass);
    answer.battlePassData = season;
    return ReturnCodes::OK;
}

}  // namespace

void CreditPayment(RequestContext& context, std::string_view orderId) {
    auto pass = context.Load<Pass>();
    if (pass.unspentPayments.size() >= MostUnspentPayments) return;
    pass.unspentPayments.emplace_back(orderId);
    context.Save(pass);
}

int PremiumEndOf(const RequestContext& context, std::string_view userId) {
    const std::optional<Pass> pass = context.Find<Pass>(userId);
    if (!pass || !pass->season.isBattlePassPremiumPurchased || !IsRunning(context, pass->season)) return 0;
    return pass->season.endTimestamp;
}

void EchoState(const RequestContext& context, UserDataServerResponseDTO& copy) {
    const auto pass = context.Load<Pass>();
    copy.battlePassData = pass.season.battlePassId.empty() ? std::nullopt : std::optional(pass.season);
}

}  // namespace battle_pass

void AddBattlePassRoutes(Router& router) {
    using namespace battle_pass;
    router.Add(endpoints::GetBattlePassEvent, GetBattlePassEvent);
    router.Add(endpoints::ClaimBattlePassFreeReward, ClaimFreeReward);
    router.Add(endpoints::ClaimBattlePassPremiumReward, ClaimPremiumReward);
    router.Add(endpoints::ClaimBattlePassBonusBankReward, ClaimBonusBankReward);
    router.Add(endpoints::InformBattlePassPurchase, InformPurchase);
}

}  // namespace tandix::backend
