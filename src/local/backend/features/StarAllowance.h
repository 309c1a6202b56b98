#pragma once

#include <string>

#include "local/backend/frame/RequestContext.h"

namespace tandix::backend {

// Where reported stars go. Each report of a level's stars goes to every event that runs, so each keeps its own count.
enum class StarEvent { StarTournament, TeamChest, TeamTournament };

// Progress is the player's own word, but no more stars count than the levels won can give: a report counts up to so
// many stars a level won since the last report of that event, and two levels' worth ahead of them, for the levels
// whose sync is still to come: the levels won pay back what counted ahead before they count anew. A device syncs every
// few minutes, so what is over is held, and counts for that same event (named by `target`) as the syncs bring the
// levels; what no level ever backs never counts. Answers how many stars count now, those held before included, and
// notes the report. A report of 0 stars counts what the levels now allow.
int TakeStars(RequestContext& context, StarEvent event, const std::string& target, int reported);

// A sync is about to raise the player's level from `levelBefore`: a player who never reported stars has won the
// levels since then.
void NoteLevelsBeforeFirstReport(RequestContext& context, int levelBefore);

// The level is the device's word, and a sync may raise it past levels it does not name, as a record restored whole
// does: of the levels it brought, only `named` back stars. Called after the sync has raised the level to `levelNow`.
void NoteLevelsWithoutStars(RequestContext& context, int levelBefore, int levelNow, int named);

}  // namespace tandix::backend
