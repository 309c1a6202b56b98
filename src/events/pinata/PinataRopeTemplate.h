#pragma once

#include "platform/runtime/Node.h"

namespace tandix {

/// The party's rope template: the rope and its top, the pinata's body with one model per pinata, each with its
/// named animation states ("Idle", "Hit1", "Hit2", "StartBreak", "Break"), its bursts of paper, and the controller
/// that runs them. Made under `parent`; the party makes it once and keeps it.
Node& MakePinataRope(Node& parent);

/// What the stage first shows when a pinata is hit or breaks: paper and glitter in flight and a part fading away,
/// made under `parent`, so that a stage drawn once before the page shows has their programs and pictures ready.
Node& MakePinataEffectSamples(Node& parent);

}  // namespace tandix
