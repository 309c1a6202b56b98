#pragma once

namespace tandix {

/// Answers the questions of the reports and the trackers (`AnalyticsSources`) from the player record and the
/// features' controllers, as the registry holds them at the moment each is asked.
void FillAnalyticsSources();

}  // namespace tandix
