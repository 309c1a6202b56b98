#pragma once

namespace tandix {

/// Stored as its number in the mid-level snapshot.
enum class LevelType {
    Normal,     ///< the player's current level
    Challenge,  ///< the daily challenge of one date
    Scavenger,  ///< a stage of the saga map
};

}  // namespace tandix
