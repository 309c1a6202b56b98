#pragma once

#include "platform/render/MeshRenderer.h"

/// The meshes of the tray and the match point. Both are centred on the origin, with the top of their rims just above
/// y = 0. Sizes are width and depth.
namespace tandix::StageModels {

inline constexpr float TrayRimWidth = 0.62f;
inline constexpr float RimHeight = 0.42f;
inline constexpr float LidWidth = 2.12f;

Material RimMaterial();
/// The walls and the rim around a floor of that size.
MeshPtr TrayRim(Vec2 floorSize, float floorY);
MeshPtr TrayFloor(Vec2 floorSize, float floorY);
TexturePtr TrayCloth(Vec2 floorSize);

MeshPtr MatchPointRim();
MeshPtr MatchPointHole();
/// `side` is -1 for the left lid and 1 for the right. Its origin is at its outer edge.
MeshPtr MatchPointLid(float side);
/// White, for tinting.
MeshPtr SlotRing();

/// Darkens the backdrop under something of that size.
void AddDropShadow(Node& parent, Vec2 size);

}  // namespace tandix::StageModels
