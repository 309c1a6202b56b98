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
// Where the centre of each lid stands, from the match point's centre, when closed and when open.
inline constexpr float LidClosedX = LidWidth / 2;
inline constexpr float LidOpenX = LidClosedX + 1.066f * LidWidth;
/// `side` is -1 for the left lid and 1 for the right; its origin is at its centre. A lid that has slid `slid` units
/// outwards from its closed place shows only what is still over the hole, the rest having gone under the rim; null
/// when nothing is left.
MeshPtr MatchPointLid(float side, float slid = 0);
/// White, for tinting.
MeshPtr SlotRing();

/// Darkens the backdrop under something of that size.
void AddDropShadow(Node& parent, Vec2 size);

}  // namespace tandix::StageModels
