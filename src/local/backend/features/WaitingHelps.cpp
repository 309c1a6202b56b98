/*
 * Lets a game collect what team mates sent in two steps: one request fetches a list, a later one
 * clears entries from it. Lives and saga items share one WaitingHelps document, so each clear
 * loads both lists, thins out one and saves the whole. Waiting gold is a number in the stored
 * player instead.
 */
#include "local/backend/features/WaitingHelps.h"

#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"

namespace tandix::backend {

namespace {

ReturnCodes GetWaitingHelps(RequestContext& context, const BaseRequestDTO&, GetWaitingHelpsResponseDTO& answer) {
    guild::Advance(context);  // team mates may have sent lives meanwhile
    // Loaded only after Advance, as a copy taken earlier would miss what that call stores. Nothing
    // is removed here, so a game that loses this answer can fetch the same entries again.
    answer.waitingHelps = context.Load<WaitingHelps>().lives;
    return ReturnCodes::OK;
}

ReturnCodes ClearWaitingHelps(RequestContext& context, const ClearWaitingHelpsRequestDTO& request, BaseResponseDTO&) {
    auto helps = context.Load<WaitingHelps>();
    // Ids that match nothing are ignored: with a, b and c waiting, clearing b and x leaves a and
    // c. An empty list removes nothing here, unlike in ClearWaitingSagaHelps.
    std::erase_if(helps.lives, [&](const WaitingHelpDTO& help) {
        return std::ranges::count(request.clearHelpIds, help.helpId) > 0;
    });
    context.Save(helps);
    return ReturnCodes::OK;
}

ReturnCodes GetWaitingSagaHelps(RequestContext& context, const BaseRequestDTO&,
                                GetWaitingSagaHelpsResponseDTO& answer) {
    guild::Advance(context);
    answer.waitingSagaHelps = context.Load<WaitingHelps>().sagaItems;
    return ReturnCodes::OK;
}

ReturnCodes ClearWaitingSagaHelps(RequestContext& context, const ClearWaitingHelpsRequestDTO& request,
                                  BaseResponseDTO&) {
    auto helps = context.Load<WaitingHelps>();
    // The game names no ids: an empty list takes every waiting item.
    std::erase_if(helps.sagaItems, [&](const WaitingHelpDTO& help) {
        return request.clearHelpIds.empty() || std::ranges::count(request.clearHelpIds, help.helpId) > 0;
    });
    context.Save(helps);
    return ReturnCodes::OK;
}

ReturnCodes ClaimWaitingGoldHelp(RequestContext& context, const BaseRequestDTO&, BaseResponseDTO&) {
    if (auto player = context.Find<StoredPlayer>(context.userId)) {
        // Set to zero rather than reduced, so a repeated claim ends in the same state. Without a
        // stored player the claim still answers OK and saves nothing.
        player->userData.waitingGoldHelp = 0;
        context.Save(*player);
    }
    return ReturnCodes::OK;
}

}  // namespace

void AddWaitingHelpRoutes(Router& router) {
    router.Add(endpoints::GetWaitingHelps, GetWaitingHelps);
    router.Add(endpoints::ClearWaitingHelps, ClearWaitingHelps);
    router.Add(endpoints::GetWaitingSagaHelps, GetWaitingSagaHelps);
    router.Add(endpoints::ClearWaitingSagaHelps, ClearWaitingSagaHelps);
    router.Add(endpoints::ClaimWaitingGoldHelp, ClaimWaitingGoldHelp);
}

}  // namespace tandix::backend
