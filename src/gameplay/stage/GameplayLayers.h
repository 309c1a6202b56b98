#pragma once

/// The physics layers of the gameplay scene.
namespace tandix::GameplayLayers {

inline constexpr int WorldUi = 5;
inline constexpr int RestingItems = 20;
inline constexpr int ActiveItems = 21;  // picked at least once
inline constexpr int DragSurface = 22;
inline constexpr int PickBlockers = 23;
inline constexpr int RestingItemFence = 24;  // stops only the items that were never picked
inline constexpr int ActiveItemFence = 25;   // stops only the others

}  // namespace tandix::GameplayLayers
