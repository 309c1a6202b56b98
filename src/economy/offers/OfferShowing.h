#pragma once

#include <string>

#include "platform/runtime/Event.h"

namespace tandix {

// What the controllers of offers have in common.

/// Whether nothing was shown under that key of the device's store on this UTC day.
bool IsDailyShowingDue(const std::string& key);
/// Stores the server time under the key.
void RecordShowing(const std::string& key);

/// A popup's callback that raises one of `owner`'s events.
inline Action Relay(Object* owner, const Event<>& event) {
    return {owner, [&event] { event.Raise(); }};
}

}  // namespace tandix
