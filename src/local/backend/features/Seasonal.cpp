// The seasonal event's leaderboard reward: the stickers of a run's final tier, handed out once per run.

#include <algorithm>
#include <set>

#include "liveops/seasonal/SeasonalEventConfig.h"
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

// The run designs, with their leaderboard tables, as the game ships them.
const std::vector<SeasonalEventConfig>& RunDesigns() {
    static const std::vector<SeasonalEventConfig> designs = SeasonalEventConfig::LoadAll();
    return designs;
}

// Whether the stickers asked for are those of the final tier that the player's recorded run earned. Which of the two
// ways of judging the tier the game uses is its own remote setting, which this server does not see, so either
// tier's stickers are taken; both are judged on the score and hours of the run as last synced.
bool AreEarnedStickers(const SeasonalEventProgressDTO& run, const std::vector<std::string>& asked) {
    const auto found = std::ranges::find(RunDesigns(), run.eventConfigID, &SeasonalEventConfig::EventConfigID);
    if (run.eventConfigID.empty() || found == RunDesigns().end()) return false;
    const std::set<std::string> wanted(asked.begin(), asked.end());
    for (const bool progressive : {false, true}) {
        const SELeaderboardTier* tier =
            found->FinalLeaderboardTier(run.leaderboardScore, run.eventDurationHours, progressive);
        if (!tier || !tier->reward) continue;
        const std::vector<std::string> earned = tier->reward->StickerIDs();
        if (std::set<std::string>(earned.begin(), earned.end()) == wanted) return true;
    }
    return false;
}

// Only the run that the player's record holds is paid, and only the stickers of the tier its score earned. A repeat
// answers 0 with the list as it stands: a client killed before it recorded the claim must not be refused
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
        const std::optional<SeasonalEventProgressDTO>& run = player.userData.seasonalEventProgress;
        if (!run || run->eventID != request.eventId) return ReturnCodes::MissingUserData;
        if (!AreEarnedStickers(*run, request.stickerIds)) return ReturnCodes::InvalidFields;
        for (const std::string& id : std::set<std::string>(request.stickerIds.begin(), request.stickerIds.end())) {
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
