#pragma once

#include "local/backend/frame/RequestContext.h"

namespace tandix::backend {

// Where reported stars go. Each report of a level's stars goes to every event that runs, so each keeps its own count.
enum class StarEvent { StarTournament, TeamChest, TeamTournament };

// Progress is the player's own word, but no report counts more stars than the levels won since the last report of
// that event can give, and one level more, once, for a report that comes before the sync of its level. Answers how
// many of `reported` count, and notes the report.
int TakeStars(RequestContext& context, StarEvent event, int reported);

// A sync is about to raise the player's level from `levelBefore`: a player who never reported stars has won the
// levels since then.
void NoteLevelsBeforeFirstReport(RequestContext& context, int levelBefore);

}  // namespace tandix::backend
