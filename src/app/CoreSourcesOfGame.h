#pragma once

namespace tandix {

/// Answers what the ground floor asks of the player record, the reports, the backend and the popups.
void FillCoreSources();

}  // namespace tandix
