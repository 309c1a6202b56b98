#include "local/backend/features/StarAllowance.h"

#include <algorithm>

#include "local/backend/features/StoredPlayer.h"
#include "platform/runtime/Saturating.h"

namespace tandix::backend {
namespace {

// A won level brings up to some 2,700 stars, and its star popup may multiply them once more.
constexpr std::int64_t MostStarsPerLevel = 8'000;
// The levels a device may report before a sync brings them: it syncs every few minutes, and the chest of a team of
// one takes 15,000 stars.
constexpr std::int64_t AheadStars = 2 * MostStarsPerLevel;
// Held for the levels to come: a keen player's between two syncs, many times over.
constexpr int MostHeldStars = 40 * MostStarsPerLevel;

struct Reports {
    int lastLevel = 0;           // the player's level at the last report
    int aheadLeft = AheadStars;  // of the stars that may count ahead of their levels, until levels won pay them back
    std::string target;          // of the stars held
    int held = 0;

    void Fields(json::Fields& f) { f("lastLevel", lastLevel)("aheadLeft", aheadLeft)("target", target)("held", held); }
};

struct StarReports {
    static constexpr std::string_view DocumentName = "starReports";

    Reports starTournament;
    Reports teamChest;
    Reports teamTournament;

    void Fields(json::Fields& f) {
        f("starTournament", starTournament)("teamChest", teamChest)("teamTournament", teamTournament);
    }

    Reports& Of(StarEvent event) {
        if (event == StarEvent::StarTournament) return starTournament;
        return event == StarEvent::TeamChest ? teamChest : teamTournament;
    }
};

StarReports From(int level) {
    const Reports none{level, AheadStars, {}, 0};
    return {none, none, none};
}

}  // namespace

int TakeStars(RequestContext& context, StarEvent event, const std::string& target, int reported) {
    reported = std::max(reported, 0);
    const int level = context.Load<StoredPlayer>().userData.currentLevel;
    StarReports reports = context.Find<StarReports>(context.userId).value_or(From(level));
    Reports& last = reports.Of(event);
    if (last.target != target) last.held = 0;  // what was held for an event that is over counts for nothing
    if (reported == 0 && last.held == 0) return 0;
    // The levels won first pay back the stars that counted ahead of them; only what is left of them counts anew.
    const std::int64_t won = std::int64_t{std::max(0, level - last.lastLevel)} * MostStarsPerLevel;
    const std::int64_t repaid = std::min(won, AheadStars - std::clamp<std::int64_t>(last.aheadLeft, 0, AheadStars));
    const std::int64_t aheadLeft = std::clamp<std::int64_t>(last.aheadLeft + repaid, 0, AheadStars);
    const std::int64_t credit = won - repaid;
    const std::int64_t wanted = std::int64_t{last.held} + reported;
    const std::int64_t counted = std::min(wanted, credit + aheadLeft);
    last.aheadLeft = Saturate(aheadLeft - std::max<std::int64_t>(0, counted - credit));
    last.held = Saturate(std::min<std::int64_t>(wanted - counted, MostHeldStars));
    last.target = target;
    last.lastLevel = std::max(last.lastLevel, level);
    context.Save(reports);
    return Saturate(counted);
}

void NoteLevelsBeforeFirstReport(RequestContext& context, int levelBefore) {
    if (!context.Find<StarReports>(context.userId)) context.Save(From(levelBefore));
}

void NoteLevelsWithoutStars(RequestContext& context, int levelBefore, int levelNow, int named) {
    const int unnamed = levelNow - levelBefore - std::max(named, 0);
    if (unnamed <= 0) return;
    StarReports reports = context.Find<StarReports>(context.userId).value_or(From(levelBefore));
    for (Reports* last : {&reports.starTournament, &reports.teamChest, &reports.teamTournament})
        last->lastLevel = std::min(levelNow, SaturatingAdd(last->lastLevel, unnamed));
    context.Save(reports);
}

}  // namespace tandix::backend
