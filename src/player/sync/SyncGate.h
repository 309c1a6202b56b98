#pragma once

#include "platform/runtime/Callback.h"

namespace tandix {

/// What the team screens wait for before they show team data: a player record that the backend has fully taken in.
/// Runs `onSynced` at once when nothing is left to send; otherwise starts a sync and runs `onSynced` when it succeeds
/// or `onFailed` when it fails, also when the sync is backing off after an earlier failure. At most one of the two
/// runs, in a later frame or at once, and neither once their owner is gone.
void WhenFullySynced(Action onSynced, Action onFailed);

}  // namespace tandix
