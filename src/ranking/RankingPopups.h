#pragma once

namespace tandix {

/// Gives the popup controller the templates of the ranking screens.
void RegisterRankingPopups();

}  // namespace tandix
