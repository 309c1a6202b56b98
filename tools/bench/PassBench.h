#pragma once

#include "platform/json/Value.h"

namespace tandix {

/// The season pass's popup while it plays its opening: the replay of thirty levels since the last visit, and the
/// unlock of every premium lock after a purchase. Each frame is timed undrawn (`pass_*_logic_ms`) and drawn
/// (`pass_*_frame_ms`), and the processor time of all threads a frame (`pass_*_cpu_ms`) is set against that of the
/// menu alone (`pass_cpu_ratio`): with a software renderer that is what a loaded machine runs out of.
void MeasurePass(json::Value& report);

}  // namespace tandix
