#pragma once

namespace tandix {

class PairMatchItem;

/// What the seasonal event makes of the pairs that leave the tray.
namespace SeasonalScoring {

/// Whether the event takes every kind, or this one has one of its tags.
bool Counts(const PairMatchItem& item);
/// Whether points still bring the player's next reward nearer.
bool HasRewardToWorkFor();

}  // namespace SeasonalScoring
}  // namespace tandix
