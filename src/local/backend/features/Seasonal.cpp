// The seasonal event's leaderboard reward: the stickers of a run's final tier, handed out once per run.

#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "player/network/wire/RankingRecords.h"

namespace tandix::backend {
namespace {

constexpr std::string_view StickerCollection = "cc.wexastudios.tnx.stickers.";
constexpr std::size_t MostStickersPerClaim = 16;
constexpr std::size_t LongestId = 96;

struct LeaderboardClaims {
    static constexpr std::string_view DocumentName = "seasonalLeaderboardClaims";

    std::vector<std::string> eventIds;  // runs whose reward was handed out

    void Fields(json::Fields& f) { f("eventIds", eventIds); }
};

bool IsStickerId(const std::string& id) {
    if (id.size() > LongestId || !id.starts_with(StickerCollection) || id.size() == StickerCollection.size())
        return false;
    return std::ranges::all_of(id.substr(StickerCollection.size()), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
    });
}

// A repeat answers 0 with the list as it stands: a client killed before it recorded the claim must not be refused
// for good, since an open final reward keeps every later run closed for that player.
ReturnCodes ClaimLeaderboard(RequestContext& context, const ClaimStickerRewardRequestDTO& request,
                             ClaimStickerRewardResponseDTO& answer) {
    if (request.eventId.empty() || request.eventId.size() > LongestId || request.stickerIds.empty() ||
        request.stickerIds.size() > MostStickersPerClaim || !std::ranges::all_of(request.stickerIds, IsStickerId))
        return ReturnCodes::InvalidFields;
    auto player = context.Load<StoredPlayer>();
    auto claims = context.Load<LeaderboardClaims>();
    std::vector<UnmintedStickersDTO>& stickers = player.userData.unmintedStickers;
    if (std::ranges::find(claims.eventIds, request.eventId) == claims.eventIds.end()) {
        for (const std::string& id : request.stickerIds) {
            const auto held = std::ranges::find(stickers, id, &UnmintedStickersDTO::tid);
            if (held != stickers.end()) {
                held->amount = std::min(held->amount, 1'000'000) + 1;
            } else {
                stickers.push_back({.tid = id, .fqTn = id, .amount = 1});
            }
        }
        claims.eventIds.push_back(request.eventId);
        context.Save(claims);
        context.Save(player);
    }
    answer.unmintedStickers = stickers;
    return ReturnCodes::OK;
}

}  // namespace

void AddSeasonalRoutes(Router& router) {
    router.Add(endpoints::ClaimStickerReward, ClaimLeaderboard);
}

}  // namespace tandix::backend
