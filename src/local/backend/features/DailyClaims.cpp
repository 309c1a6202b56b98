// The two once-a-day claims of the menu: the seven-day login reward and the free spin of the wheel. Both turn at
// midnight UTC of the server's clock, and both answer a second claim on the same day with the day already recorded.

#include "local/backend/Features.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "player/network/wire/RewardRecords.h"

namespace tandix::backend {
namespace {

constexpr std::int64_t SecondsPerDay = 86400;
constexpr int CycleDays = 7;

struct DailyClaims {
    static constexpr std::string_view DocumentName = "dailyClaims";

    int rewardDayIndex = 0;            // 1 to 7 once the first reward is claimed
    std::int64_t rewardClaimedAt = 0;  // unix seconds
    std::int64_t wheelClaimedAt = 0;   // unix seconds

    void Fields(json::Fields& f) {
        f("rewardDayIndex", rewardDayIndex)("rewardClaimedAt", rewardClaimedAt)("wheelClaimedAt", wheelClaimedAt);
    }
};

bool IsClaimedToday(std::int64_t claimedAt, std::int64_t now) {
    return claimedAt > 0 && claimedAt / SecondsPerDay >= now / SecondsPerDay;
}

// The cycle moves one day per claim, whatever the gap since the last one: a missed day delays the next reward and
// never takes one away. The day asked for is only what the device showed; the record decides.
ReturnCodes ClaimDailyReward(RequestContext& context, const ClaimDailyRewardRequestDTO&,
                             ClaimDailyRewardResponseDTO& answer) {
    auto claims = context.Load<DailyClaims>();
    if (IsClaimedToday(claims.rewardClaimedAt, context.now)) {
        answer.dailyRewardLastClaimDayIndex = claims.rewardDayIndex;
        answer.dailyRewardLastClaimTimestamp = Saturate(claims.rewardClaimedAt);
        return ReturnCodes::AlreadyClaimed;
    }
    claims.rewardDayIndex = claims.rewardDayIndex % CycleDays + 1;
    claims.rewardClaimedAt = context.now;
    context.Save(claims);
    answer.dailyRewardLastClaimDayIndex = claims.rewardDayIndex;
    answer.dailyRewardLastClaimTimestamp = Saturate(claims.rewardClaimedAt);
    return ReturnCodes::OK;
}

ReturnCodes ClaimWheelOfFortune(RequestContext& context, const ClaimWheelOfFortuneRequestDTO&,
                                ClaimWheelOfFortuneResponseDTO& answer) {
    auto claims = context.Load<DailyClaims>();
    if (IsClaimedToday(claims.wheelClaimedAt, context.now)) {
        answer.wheelOfFortuneLastClaimTimestamp = Saturate(claims.wheelClaimedAt);
        return ReturnCodes::AlreadyClaimed;
    }
    claims.wheelClaimedAt = context.now;
    context.Save(claims);
    answer.wheelOfFortuneLastClaimTimestamp = Saturate(claims.wheelClaimedAt);
    return ReturnCodes::OK;
}

}  // namespace

void AddDailyClaimRoutes(Router& router) {
    router.Add(endpoints::ClaimDailyReward, ClaimDailyReward);
    router.Add(endpoints::ClaimWheelOfFortune, ClaimWheelOfFortune);
}

}  // namespace tandix::backend
