#pragma once

#include "platform/ui/Builder.h"

namespace tandix {

class GamePlaySceneController;

/// The player's gold and the level's clock, side by side above an eye break's popups.
Ui BreakStatus(const GamePlaySceneController& scene);

}  // namespace tandix
