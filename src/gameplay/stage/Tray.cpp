/*
 * Builds the tray as colliders, hung on the tray's node and its four walls, and as a drawn model
 * beside them. OnAttached must run first, as it makes the nodes that the rest moves and measures.
 * Arrange then places everything for the given borders and stores the pit, from which the model,
 * its stretch in OnLateUpdate and the camera's frame are worked out.
 */
#include "gameplay/stage/Tray.h"

#include "gameplay/match/PairMatchController.h"
#include "gameplay/stage/GameplayLayers.h"
#include "gameplay/stage/StageLayout.h"
#include "gameplay/stage/StageModels.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/runtime/Screen.h"

namespace tandix {
namespace {

// From each border inwards to the face that items touch.
constexpr float SideInset = 0.85f;
constexpr float TopInset = 1;
// Negative, so the near wall's face stands one unit outside its border, 4.3 units from the edge of
// the pit.
constexpr float BottomInset = -1;
constexpr float ApronDepth = 3.3f;
// The near rim hides a strip of the floor, so the floor that is drawn begins that much before the pit.
constexpr float HiddenStrip = 0.45f;
// From the near border to the lowest point of the match point, as the camera sees it.
constexpr float MatchPointOverhang = 1.05f;

constexpr float Thickness = 8;  // so that a squeezed item comes out on the side it went in
constexpr float Span = 120;
constexpr float LidHeight = 6;
constexpr float WallFriction = 0.05f;
constexpr float FloorFriction = 0.8f;

/// Adds a slab whose face passes through `face`, and that reaches away from it along `outward`.
Node& AddSlab(Node& parent, Vec3 face, Vec3 outward, float friction, int layer = 0) {
    Node& node = parent.AddChild("Solid");
    node.SetLayer(layer);
    node.SetLocalPosition(face + outward * (Thickness / 2));
    // Thickness deep along `outward` and Span wide the other two ways: {0, -1, 0} gives 120 x 8 x
    // 120. That holds only while `outward` is a unit vector along an axis.
    node.Add<Collider>(Shape::Box(Vec3(Span) - glm::abs(outward) * (Span - Thickness)), friction);
    return node;
}

Shape ApronSlope() {
    std::vector<Vec3> corners;
    for (const float x : {-Span / 2, Span / 2}) {
        // Measured from the near border. The top drops from 1.7 at z = -2 to 0.2 at the pit's
        // edge, so things slide towards the pit; it begins behind the wall's face at z = -1, which
        // leaves no gap between them.
        corners.insert(corners.end(), {{x, 0.2f, ApronDepth}, {x, 1.7f, -2}, {x, -6, ApronDepth}, {x, -6, -2}});
    }
    return Shape::Hull(std::move(corners));
}

}  // namespace

void Tray::OnAttached() {
    for (Node*& wall : _walls) wall = &GetNode().AddChild("Border");
    _model = &GetNode().AddChild("Model");
    BuildSolids();
    Screen::OnResized().Add(this, &Tray::FrameCamera);
}

void Tray::BuildSolids() {
    using namespace GameplayLayers;
    Physics& physics = Global<Physics>();
    for (const int layer : {WorldUi, DragSurface, PickBlockers}) physics.IsolateLayer(layer);
    // Each fence stops one kind of item only: the one at the pit's near edge stops resting items,
    // the lid and the apron's slope stop active ones.
    physics.SetLayersCollide(RestingItemFence, ActiveItems, false);
    physics.SetLayersCollide(ActiveItemFence, RestingItems, false);

    AddSlab(GetNode(), {0, TrayLimits::Ground, 0}, {0, -1, 0}, FloorFriction);
    AddSlab(GetNode(), {0, LidHeight, 0}, {0, 1, 0}, 0, ActiveItemFence);
    AddSlab(GetNode(), {0, PairMatchController::MovePosY, 0}, {0, -1, 0}, 0, DragSurface);
    AddSlab(Wall(Left), {SideInset, 0, 0}, {-1, 0, 0}, WallFriction);
    AddSlab(Wall(Right), {-SideInset, 0, 0}, {1, 0, 0}, WallFriction);
    AddSlab(Wall(Top), {0, 0, -TopInset}, {0, 0, 1}, WallFriction);
    AddSlab(Wall(Bottom), {0, 0, BottomInset}, {0, 0, -1}, WallFriction);
    AddSlab(Wall(Bottom), {0, 0, ApronDepth}, {0, 0, -1}, WallFriction, RestingItemFence);

    Node& apron = Wall(Bottom).AddChild("Apron");
    apron.SetLayer(ActiveItemFence);
    apron.Add<Collider>(ApronSlope(), 0.0f);
}

Rect Tray::PitWithin(const TrayLimits::Sides& borders) {
    return Rect::FromCorners({borders.left + SideInset, borders.bottom + ApronDepth},
                             {borders.right - SideInset, borders.top - TopInset});
}

void Tray::Arrange(const TrayLimits::Sides& borders) {
    _pit = PitWithin(borders);
    const Vec2 centre = _pit.Center();
    Wall(Left).SetPosition({borders.left, 0, centre.y});
    Wall(Right).SetPosition({borders.right, 0, centre.y});
    Wall(Top).SetPosition({centre.x, 0, borders.top});
    Wall(Bottom).SetPosition({centre.x, 0, borders.bottom});

    _light.shadowCenter = {centre.x, TrayLimits::Ground, (borders.top + borders.bottom) / 2 - 0.8f};
    _light.shadowRange = std::max(borders.top - borders.bottom, borders.right - borders.left) / 2 + 1.5f;
    // Half the strip nearer, while the model is a whole strip deeper: its far edge stays on the
    // pit's and its near edge comes out 0.45 before it.
    _model->SetPosition({centre.x, 0, centre.y - HiddenStrip / 2});
    if (_builtSize != _pit.Size()) BuildModel();
    FrameCamera();
}

void Tray::BuildModel() {
    _builtSize = _pit.Size();
    const Vec2 size = _pit.Size() + Vec2(0, HiddenStrip);
    _model->DestroyChildren();
    _model->Spawn<MeshRenderer>(
        "Floor", StageModels::TrayFloor(size, TrayLimits::Ground),
        Material{.texture = StageModels::TrayCloth(size), .gloss = 0, .outline = 0, .castsShadow = false});
    _model->Spawn<MeshRenderer>("Rim", StageModels::TrayRim(size, TrayLimits::Ground), StageModels::RimMaterial());
    StageModels::AddDropShadow(*_model, size + 2 * StageModels::TrayRimWidth);
}

void Tray::OnLateUpdate() {
    if (_pit.IsEmpty()) return;
    // Equals the pit's width until a side wall is moved. With borders 10 apart the pit is 8.3
    // wide; each wall moved in by 1 leaves 6.3, a scale of about 0.76. The model's centre stays
    // put, so both walls have to move alike.
    const float width = Wall(Right).Position().x - Wall(Left).Position().x - 2 * SideInset;
    const Vec3 scale(width / _pit.width, 1, 1);
    if (scale != _model->LocalScale()) _model->SetLocalScale(scale);
}

void Tray::FrameCamera() {
    if (_pit.IsEmpty()) return;
    const Vec2 farRight = _pit.Max() + StageModels::TrayRimWidth;
    const float left = _pit.x - StageModels::TrayRimWidth;
    // Read from the wall, so Arrange must place the walls before it frames the camera.
    const float near = Wall(Bottom).Position().z - MatchPointOverhang;
    _camera.Frame({{left, 0, near}, {farRight.x, StageModels::RimHeight, farRight.y}}, StageLayout::TrayArea());
}

}  // namespace tandix
