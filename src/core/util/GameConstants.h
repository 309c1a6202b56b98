/*
 * Holds five scene names as inline constants, so the files that include them share one definition
 * of each.
 */
#pragma once

namespace tandix::GameConstants {

inline constexpr const char* StarterScene = "StarterScene";
inline constexpr const char* MenuScene = "MenuScene";
inline constexpr const char* GameplayScene = "GameplayScene";
inline constexpr const char* ScavengerScene = "ScavengerScene";
inline constexpr const char* EmptyScene = "EmptyScene";

}  // namespace tandix::GameConstants
