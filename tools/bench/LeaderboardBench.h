#pragma once

#include "platform/json/Value.h"

namespace tandix {

/// The leaderboard page with few and with many simulated players: how long its lists take to be answered and
/// shown, and a frame while the list is dragged, with the ratios of many to few. The goal is a ratio near 1.
void MeasureLeaderboard(json::Value& report);

}  // namespace tandix
