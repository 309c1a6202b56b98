// The endless treasure: a chain of steps claimed one after another within a window of the server's clock. A paid step
// can be claimed only once its product has been paid for; the goods themselves come with the purchase.

#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/features/EndlessTreasureWindow.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Saturating.h"
#include "player/network/wire/EndlessTreasureSteps.h"
#include "player/network/wire/RewardRecords.h"

namespace tandix::backend {
namespace {

namespace steps = tandix::endless_treasure;

// Bounds what a forged series of payments could pile up.
constexpr std::size_t MostPaidSteps = steps::PaidSteps.size();

void Answer(const EndlessTreasureWindow& window, GetEndlessTreasureEventResponseDTO& answer) {
    answer.endlessTreasureLastClaimRewardIndex = window.lastClaimed;
    answer.endlessTreasureEndTimestamp = Saturate(window.endsAt);
}

ReturnCodes GetEndlessTreasureEvent(RequestContext& context, const GetEndlessTreasureEventRequestDTO&,
                                    GetEndlessTreasureEventResponseDTO& answer) {
    auto window = context.Load<EndlessTreasureWindow>();
    if (window.endsAt <= context.now) {
        window.lastClaimed = 0;
        window.endsAt = context.now + EndlessTreasureWindow::Seconds;
        context.Save(window);
    }
    Answer(window, answer);
    return ReturnCodes::OK;
}

ReturnCodes Claim(RequestContext& context, int step, EndlessTreasureWindow& window) {
    if (window.endsAt <= context.now) return ReturnCodes::AlreadyFinishedEndlessTreasure;
    if (step >= 1 && step <= window.lastClaimed) return ReturnCodes::AlreadyClaimedEndlessTreasureReward;
    if (step != window.lastClaimed + 1 || step > steps::StepCount)
        return ReturnCodes::InvalidEndlessTreasureRewardIndex;
    if (steps::IsPaidStep(step)) {
        const auto paid = std::ranges::find(window.paidSteps, step);
        if (paid == window.paidSteps.end()) return ReturnCodes::InvalidEndlessTreasureRewardIndex;
        window.paidSteps.erase(paid);
    }
    window.lastClaimed = step;
    context.Save(window);
    return ReturnCodes::OK;
}

// Every answer carries the chain as it stands, so that the game can follow it whatever the outcome.
ReturnCodes ClaimEndlessTreasureReward(RequestContext& context, const ClaimEndlessTreasureRewardRequestDTO& request,
                                       ClaimEndlessTreasureRewardResponseDTO& answer) {
    auto window = context.Load<EndlessTreasureWindow>();
    const ReturnCodes code = Claim(context, request.endlessTreasureClaimRewardIndex, window);
    Answer(window, answer);
    return code;
}

}  // namespace

void CreditEndlessTreasureStep(RequestContext& context, int step) {
    if (!steps::IsPaidStep(step)) return;
    auto window = context.Load<EndlessTreasureWindow>();
    if (window.paidSteps.size() >= MostPaidSteps) return;
    window.paidSteps.push_back(step);
    context.Save(window);
}

void AddEndlessTreasureRoutes(Router& router) {
    router.Add(endpoints::GetEndlessTreasureEvent, GetEndlessTreasureEvent);
    router.Add(endpoints::ClaimEndlessTreasureReward, ClaimEndlessTreasureReward);
}

}  // namespace tandix::backend
