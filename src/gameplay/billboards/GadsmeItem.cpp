/*
 * Builds an item with an ad placement on either face and adapts the handling of an ordinary item
 * to it. Rotation is locked while the item is held and for a short time after its release, so that
 * it does not tumble at once. Matches, loaded content and returns are reported to the shared
 * GadsmeController, which parks the pair for reuse.
 */
#include "gameplay/billboards/GadsmeItem.h"

#include "core/ControllerManager.h"
#include "economy/catalogue/looks/ItemModels.h"
#include "gameplay/billboards/GadsmeController.h"
#include "gameplay/stage/GameplayLayers.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/BillboardSdk.h"
#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {
namespace {

constexpr float SteadyFallSeconds = 1.5f;

GadsmeController& Billboards() {
    return *Controllers().GadsmeController;
}

}  // namespace

GadsmeItem::GadsmeItem() : PairMatchItem(PairMatchItemTypes::BillboardAds) {}

void GadsmeItem::OnCreate() {
    AddFace(0, _frontContentLoaded);
    AddFace(180, _rearContentLoaded);
    OnItemMatched.Add(&Billboards(), &GadsmeController::ItemsMatched);
}

void GadsmeItem::AddFace(float yaw, bool& isLoaded) {
    const Quat turn = Euler({0, yaw, 0});
    Node& face = MeshNode().AddChild("Face");
    face.SetLocalRotation(turn);
    // Yaw 0 leaves the face at z = -BillboardScreenDepth, and yaw 180 turns the same vector to
    // +BillboardScreenDepth, which puts the two faces back to back.
    face.SetLocalPosition(turn * Vec3(0, 0, -BillboardScreenDepth));

    BillboardPlacement& placement = Service<BillboardSdk>().AddPlacement(face, BillboardScreenSize);
    placement.OnContentFailed.Add([] { Log::Error("Gadsme failed to load billboard content"); });
    // The captured isLoaded refers to a member of this item, not to a local, so it can still be
    // set after AddFace has returned.
    placement.OnContentLoaded.Add(this, [this, &isLoaded] {
        isLoaded = true;
        // The faces may load in either order. The controller hears of it once, when the second one
        // arrives, and later loads stop here.
        if (_contentLoaded || !_frontContentLoaded || !_rearContentLoaded) return;
        _contentLoaded = true;
        Billboards().ContentLoaded();
    });
}

void GadsmeItem::Park() {
    StopAllTweens(false);
    KillTweens();
    MeshNode().KillTweens();
    RemoveOutlineComponent();
    FreezePosition();
    ChangePairMatchItemLayer(GameplayLayers::RestingItems);
    // The mesh has a scale and an offset of its own below the item's node, so both transforms are
    // reset.
    ChangeScaleOfMesh(Vec3(1));
    MeshNode().SetLocalPosition(Vec3(0));
    GetNode().SetLocalPosition(Vec3(0));
    SetActive(false);
}

void GadsmeItem::FreezePosition() {
    SetRigidbodyKinematicStatus(false);
    SetRigidbodyGravityStatus(false);
    ResetAllVelocity();
    SetRigidbodyCollisionDetectionMode(CollisionDetection::ContinuousSpeculative);
    SetRigidbodyConstraints(RigidbodyConstraints::FreezeAll());
}

void GadsmeItem::DestroyPairMatchItem(bool matched, int secondsInLevel) {
    if (matched) {
        PairMatchItem::DestroyPairMatchItem(true, secondsInLevel);
    } else {
        // One unmatched item sends its twin back too, since the controller returns the pair as a
        // whole.
        Billboards().ReturnAdItemsToContainer();
    }
}

void GadsmeItem::ReleasePairMatchItem() {
    PairMatchItem::ReleasePairMatchItem();
    SetRigidbodyConstraints(RigidbodyConstraints::FreezeRotation());
    // A second release within the wait starts it afresh; the older timer would unlock the rotation
    // too early.
    _unfreeze.Stop();
    _unfreeze = After(SteadyFallSeconds, [this] { SetRigidbodyConstraints(RigidbodyConstraints::None()); });
}

void GadsmeItem::StartMoveItem(int pairMatchItemLayer) {
    // A timer left from the last release would otherwise unlock the rotation while the item is
    // held.
    _unfreeze.Stop();
    Lift(pairMatchItemLayer, SpecialItemDetectScaleMultiplier);
    SetRigidbodyConstraints(RigidbodyConstraints::FreezeRotation());
    // A half turn about the vertical axis: the billboard shows its face to the player.
    GetNode().SetRotation(Euler({0, 180, 0}));
}

void GadsmeItem::StopMoveItem() {
    PairMatchItem::StopMoveItem();
    SetRigidbodyConstraints(RigidbodyConstraints::None());
}

void GadsmeItem::SetVelocity(Vec3 /*velocity*/) {
    PairMatchItem::SetVelocity(Vec3(0));
}

}  // namespace tandix
