#pragma once

#include "level_ui/hud/HudLayout.h"
#include "platform/runtime/Math.h"

/// How the tray and the HUD share the safe area. The HUD's insets are in level_ui/hud/HudLayout.h.
namespace tandix::StageLayout {

/// What is left for the tray and the match point, in fractions of the screen.
Rect TrayArea();

}  // namespace tandix::StageLayout
