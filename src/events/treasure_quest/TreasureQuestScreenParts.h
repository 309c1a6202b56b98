#pragma once

// What the race's screens around its staircase share.

#include "platform/ui/Builder.h"

namespace tandix {

class LabelWidget;

namespace treasure_quest_screens {

/// Seconds before the joining popup's continue and the reward popup's claim answer.
inline constexpr float JoiningGuardSeconds = 3.5f;
inline constexpr float RewardGuardSeconds = 3;

/// Reseeds the app-wide generator with the UTC day of the month, so that the crowd looks the same all day.
void SeedForToday();
/// The grand prize in its orange card.
Ui PotRow(Handle<LabelWidget>& amount);

}  // namespace treasure_quest_screens
}  // namespace tandix
