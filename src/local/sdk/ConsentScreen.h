#pragma once

#include "platform/runtime/Callback.h"

namespace tandix {

/// Stands in for the ad SDK's screen on which a player reviews their consent. Calls back once it has closed.
void ShowConsentScreen(Action onClosed);

}  // namespace tandix
