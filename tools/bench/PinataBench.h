#pragma once

#include "platform/json/Value.h"

namespace tandix {

/// The party's hanging pinata at 540x960, each frame stepped and drawn: pushed by a tap every third of a second while
/// it swings, then hit by quick taps in break mode until it bursts. Medians and the slowest frame of each, in
/// milliseconds; a frame at 60 per second has 16.7.
void MeasurePinata(json::Value& report);

}  // namespace tandix
