#include "local/backend/features/StarAllowance.h"

#include <algorithm>

#include "local/backend/features/StoredPlayer.h"
#include "platform/runtime/Saturating.h"

namespace tandix::backend {
namespace {

// A won level brings up to some 2,700 stars, and its star popup may multiply them once more.
constexpr int MostStarsPerLevel = 8'000;

struct Reports {
    int lastLevel = 0;         // the player's level at the last report
    bool isAheadUsed = false;  // the last report counted the level to come

    void Fields(json::Fields& f) { f("lastLevel", lastLevel)("isAheadUsed", isAheadUsed); }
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
    return {{level, false}, {level, false}, {level, false}};
}

}  // namespace

int TakeStars(RequestContext& context, StarEvent event, int reported) {
    if (reported <= 0) return 0;
    const int level = context.Load<StoredPlayer>().userData.currentLevel;
    StarReports reports = context.Find<StarReports>(context.userId).value_or(From(level));
    Reports& last = reports.Of(event);
    const std::int64_t won = std::max(0, level - last.lastLevel);
    if (won > 0) last.isAheadUsed = false;
    const std::int64_t levels = won + (last.isAheadUsed ? 0 : 1);
    const int counted = std::min<std::int64_t>(reported, levels * MostStarsPerLevel);
    last.isAheadUsed = last.isAheadUsed || counted > won * MostStarsPerLevel;
    last.lastLevel = std::max(last.lastLevel, level);
    context.Save(reports);
    return counted;
}

void NoteLevelsBeforeFirstReport(RequestContext& context, int levelBefore) {
    if (!context.Find<StarReports>(context.userId)) context.Save(From(levelBefore));
}

}  // namespace tandix::backend
