#pragma once

#include "platform/ui/Builder.h"

namespace tandix {

class GoldCounter;
class LevelScene;

/// The player's gold and the level's clock, side by side above an eye break's popups.
Ui BreakStatus(const LevelScene& scene, Handle<GoldCounter>* gold = nullptr);

}  // namespace tandix
