/*
 * Draws simple shapes by hanging a "Look" child with a mesh and its own material under the given
 * node. The meshes are shared and of unit size, so the child's scale sets the size and the node's
 * own scale stays untouched.
 */
#include "legacy/common/KitLooks.h"

#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Node.h"

namespace tandix {
namespace {

// The unit shapes, made once per engine and scaled per use.
struct Shapes {
    MeshPtr block = MeshBuilder(12).RoundedBox(Vec3(1), 0.18f).Build();
    // With a radius of 0.5 the scale equals the diameter: a scale of 2 gives a ball 2 across.
    MeshPtr ball = MeshBuilder(16).Sphere(0.5f).Build();
    MeshPtr panel = MeshBuilder(4).Quad(Vec2(1)).Build();
};

MeshRenderer& Show(Node& node, const MeshPtr& mesh, Vec3 size, Color color, bool lit) {
    Node& look = node.AddChild("Look");
    look.SetLocalScale(size);
    Material material{.tint = color, .lit = lit, .gloss = lit ? 0.6f : 0, .outline = lit ? 0.02f : 0};
    if (color.a < 1) material.blend = Material::Blend::Transparent;
    return look.Add<MeshRenderer>(mesh, material);
}

}  // namespace

MeshRenderer& KitLooks::Block(Node& node, Vec3 size, Color color) {
    return Show(node, Global<Shapes>().block, size, color, true);
}

MeshRenderer& KitLooks::Ball(Node& node, float diameter, Color color) {
    return Show(node, Global<Shapes>().ball, Vec3(diameter), color, true);
}

MeshRenderer& KitLooks::Panel(Node& node, Vec2 size, Color color) {
    MeshRenderer& renderer = Show(node, Global<Shapes>().panel, Vec3(size, 1), color, false);
    // Show blends only when alpha is below 1; a panel starts out blended even at full alpha.
    renderer.material.blend = Material::Blend::Transparent;
    return renderer;
}

void KitLooks::SetAlpha(MeshRenderer& renderer, float alpha) {
    renderer.material.tint.a = alpha;
    // The blend follows alpha alone, so 0.5 gives Transparent and 1 gives Opaque, for a panel too.
    renderer.material.blend = alpha < 1 ? Material::Blend::Transparent : Material::Blend::Opaque;
}

}  // namespace tandix
