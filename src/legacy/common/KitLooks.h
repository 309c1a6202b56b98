#pragma once

#include "platform/runtime/Math.h"

namespace tandix {

class MeshRenderer;
class Node;

/// The simple shapes the kits are drawn with: glossy rounded blocks and balls, each with its own material.
namespace KitLooks {

MeshRenderer& Block(Node& node, Vec3 size, Color color);
MeshRenderer& Ball(Node& node, float diameter, Color color);
/// A flat panel facing the camera, for beams, rails and text backs.
MeshRenderer& Panel(Node& node, Vec2 size, Color color);
void SetAlpha(MeshRenderer& renderer, float alpha);

}  // namespace KitLooks
}  // namespace tandix
