/*
 * Shows a 3D chest that idles until it is told to open. The animator drives it: each state calls
 * its pose function with a progress from 0 to 1, which reads fixed curves and passes height,
 * squash, roll and lid angle to SetPose. BuildLayout has to run before the other methods, as it
 * creates the nodes and the animator they use.
 */
#include "ui/chest/ChestColorController.h"

#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/tween/Animator.h"
#include "platform/ui/Ui.h"
#include "ui/chest/ChestModel.h"

namespace tandix {
namespace {

constexpr float FloorY = -0.56f;
constexpr float Yaw = 20;

// Moments of the opening, 0 to 1.
constexpr float RattleEnds = 0.23f;
constexpr float LidFlies = 0.42f;

}  // namespace

void ChestColorController::BuildLayout() {
    SetSize(Vec2(640));
    Add(Rays(900).Hidden().Bind(_glow));
    ModelWidget& view = *Add(Model3D().Cover());
    view.Frame(1.25f);

    const Material material{.outline = 0.011f, .castsShadow = false};
    _chest = view.Stage().AddChild("Chest");
    _chestBase = _chest->Spawn<MeshRenderer>("Base", MeshPtr(), material);
    _chestLid = _chest->Spawn<MeshRenderer>("Lid", MeshPtr(), material);
    // The lid turns about its node's origin, so the node sits at the hinge.
    _chestLid->GetNode().SetLocalPosition(ChestModel::Hinge);

    _chestAnimator = GetNode().Add<Animator>().Unscaled();
    _chestAnimator->AddState(IdleState, {.duration = 2, .pose = [this](float t) { PoseIdle(t); }, .loops = true});
    _chestAnimator->AddState(OpenState, {.duration = OpenSeconds, .pose = [this](float t) { PoseOpen(t); }});
    SetCurrentChest(ChestColor::RED);
}

void ChestColorController::SetCurrentChest(ChestColor color) {
    const ChestModel model = ChestModel::Build(color);
    // A colour without a base mesh hides the chest and leaves the old meshes in place.
    _chest->SetActive(model.base != nullptr);
    if (model.base) {
        _chestBase->mesh = model.base;
        _chestLid->mesh = model.lid;
    }
    _chestAnimator->Play(IdleState);
}

void ChestColorController::OpenChest() {
    _chestAnimator->Play(OpenState, RattleEnds);
}

void ChestColorController::OpenChestDirect() {
    _chestAnimator->Play(OpenState);
}

/// It sits still, then hops as if something wanted out.
void ChestColorController::PoseIdle(float progress) {
    static const Curve Height{{0.58f, 0}, {0.7f, 0.1f}, {0.82f, 0}};
    static const Curve Squash{{0.45f, 0}, {0.57f, 0.08f}, {0.66f, -0.06f}, {0.84f, 0.07f}, {1, 0}};
    const float height = Height.Evaluate(progress);
    _isLidOpen = false;
    _glow->SetVisible(false);
    // Roll and lid follow the height, so both rest on the ground; at the peak of 0.1 the roll
    // stays within 4 degrees and the lid lifts by 5.
    SetPose(height, Squash.Evaluate(progress), 40 * height * std::sin(progress * 50), 50 * height);
}

void ChestColorController::PoseOpen(float progress) {
    static const Curve Rattle{{0, 2}, {RattleEnds, 8}, {LidFlies, 0}};
    static const Curve Height{{LidFlies, 0}, {0.56f, 0.09f}, {0.7f, 0}};
    static const Curve Squash{{RattleEnds, 0}, {0.38f, 0.2f}, {0.48f, -0.1f}, {0.72f, 0.08f}, {0.9f, 0}};
    static const Curve Lid{{LidFlies, 0}, {0.56f, 122}, {0.72f, 98}, {0.86f, 110}, {1, 106}};
    SetPose(Height.Evaluate(progress), Squash.Evaluate(progress), Rattle.Evaluate(progress) * std::sin(progress * 70),
            Lid.Evaluate(progress));

    const bool isOpen = progress >= LidFlies;
    _glow->SetVisible(isOpen);
    _glow->SetScale(Evaluate(Ease::OutBack, InverseLerp(LidFlies, 0.7f, progress)));
    // The exchange stores the new state and returns the old one, so the event is raised once per
    // opening, even when a frame jumps past LidFlies. PoseIdle clears the flag for the next
    // opening.
    if (!std::exchange(_isLidOpen, isOpen) && isOpen) OnLidOpened.Raise();
}

void ChestColorController::SetPose(float height, float squash, float roll, float lidDegrees) {
    _chest->SetLocalPosition({0, FloorY + height, 0});
    // Widening offsets the flattening: a squash of 0.2 gives 0.8 in height and 1.1 in width and
    // depth.
    _chest->SetLocalScale({1 + squash / 2, 1 - squash, 1 + squash / 2});
    _chest->SetLocalEuler({0, Yaw, roll});
    _chestLid->GetNode().SetLocalEuler({lidDegrees, 0, 0});
}

}  // namespace tandix
