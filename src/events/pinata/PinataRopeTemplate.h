#pragma once

#include "platform/runtime/Node.h"

namespace tandix {

/// The party's rope template: the rope and its top, the pinata's body with one model per pinata, each with its
/// named animation states ("Idle", "Hit1", "Hit2", "StartBreak", "Break"), its bursts of paper, and the controller
/// that runs them. Made under `parent`; the party makes it once and keeps it.
Node& MakePinataRope(Node& parent);

}  // namespace tandix
