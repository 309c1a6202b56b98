#pragma once

#include "platform/runtime/Math.h"

/// How the tray and the HUD share the safe area, in canvas units. The ultra-wide shifts come on top.
namespace tandix::StageLayout {

/// The HUD's top panel.
inline constexpr float TopInset = 270;
/// The boosters stand on the bottom inset, one on each side of the match point, within this height.
inline constexpr float BoosterHeight = 210;
/// The gap that they leave in the middle.
inline constexpr float MatchPointWidth = 560;

/// What stays free below the match point and the boosters: the banner's room, or a margin.
float BottomInset();
/// What is left for the tray and the match point, in fractions of the screen.
Rect TrayArea();

}  // namespace tandix::StageLayout
