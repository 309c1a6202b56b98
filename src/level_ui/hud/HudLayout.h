#pragma once

namespace tandix {

enum class BannerRoom { None, Standard, Adaptive };

/// The banner that the player's levels leave room for.
BannerRoom GetBannerRoom();

/// The HUD's share of the safe area, in canvas units: the tray takes what it leaves (`StageLayout::TrayArea`, with
/// the stage). The ultra-wide shifts come on top.
namespace StageLayout {

/// The HUD's top panel.
inline constexpr float TopInset = 270;
/// The boosters stand on the bottom inset, one on each side of the match point, within this height.
inline constexpr float BoosterHeight = 210;
/// The gap that they leave in the middle.
inline constexpr float MatchPointWidth = 560;

/// What stays free below the match point and the boosters: the banner's room, or a margin.
float BottomInset();

}  // namespace StageLayout
}  // namespace tandix
