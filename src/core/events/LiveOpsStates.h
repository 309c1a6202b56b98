#pragma once

namespace tandix {

/// Stored as its number.
enum class LiveOpsStates { Available, InProgress, CoolDown, Finished, Reward, UnAvailable };

}  // namespace tandix
