#pragma once

#include "Track.h"

namespace tandix::synth {

/// The background tune: a seamless loop, quiet enough to sit under every effect.
Track Music();

}  // namespace tandix::synth
