/*
 * Moves one item between its physical states: hanging, released, held, flying to a slot and flying
 * off. Flags guard the changes that must happen once, and each running tween is kept so that the
 * next state can stop it. Preparation resets the flags and takes the current scale as the base for
 * later scaling. Release then hands the item to physics, while lifting, previews and lightning
 * each take over its motion in their own way.
 */
#include "gameplay/item/PairMatchItem.h"

#include "economy/catalogue/ItemLooks.h"
#include "gameplay/stage/GameplayLayers.h"
#include "platform/render/MeshRenderer.h"

namespace tandix {
namespace {

constexpr float PickScaleSeconds = 0.4f;
constexpr float OutlineWidth = 5;
constexpr float OutlineSeconds = 0.5f;

}  // namespace

PairMatchItem& PairMatchItem::Create(Node& parent, PairMatchItemTypes type) {
    return parent.Spawn<PairMatchItem>(ToString(type), type);
}

void PairMatchItem::OnAttached() {
    Node& node = GetNode();
    node.SetLayer(GameplayLayers::RestingItems);
    _mesh = &node.AddChild("Mesh");
    const ItemAssetPtr asset = Global<ItemLooks>().Asset(PairMatchItemType);
    if (asset) {
        _mesh->Add<MeshRenderer>(asset->mesh, Material{.texture = asset->texture}, asset->lightMesh);
        _mainColor = asset->mainColor;
    }
    // Without an asset the item has no mesh but still gets a round body, so the methods that use
    // `_rigidbody` keep working.
    _rigidbody = &node.Add<Rigidbody>(asset ? Shape::Hull(asset->hull) : Shape::Sphere(0.5f));
    SetColliderStatus(false);
    SetRigidbodyGravityStatus(false);
}

void PairMatchItem::PreparePairMatchItem(const tandix::PairMatchItemConfig* config) {
    PairMatchItemConfig = config;
    IsActivated = IsMerging = _isDestroyed = _isReleased = false;
    InitialScale = GetNode().LocalScale();
    _mesh->tag = Tag;
    SetColliderStatus(false);
    SetRigidbodyGravityStatus(false);
    SetRigidbodyCollisionDetectionMode(CollisionDetection::ContinuousSpeculative);
    ResetAllVelocity();
}

void PairMatchItem::ReleasePairMatchItem() {
    if (std::exchange(_isReleased, true)) return;
    SetColliderStatus(true);
    SetRigidbodyGravityStatus(true);
    SetRigidbodyKinematicStatus(false);
    SetRigidbodyCollisionDetectionMode(CollisionDetection::ContinuousDynamic);
    SetRigidbodyConstraints(RigidbodyConstraints::None());
    ResetAllVelocity();
}

void PairMatchItem::StopPairMatchItem() {
    // Acts only on a released item, and clears the flag so that it can be released again.
    if (!std::exchange(_isReleased, false)) return;
    SetColliderStatus(false);
    SetRigidbodyKinematicStatus(true);
}

void PairMatchItem::DestroyPairMatchItem(bool matched, int secondsInLevel) {
    if (std::exchange(_isDestroyed, true)) return;
    StopAllTweens(true);
    RemoveOutlineComponent();
    // Raised before the node goes, so listeners can still use the item.
    if (matched) OnItemMatched.Raise(secondsInLevel);
    DestroyNode();
}

void PairMatchItem::Lift(int pairMatchItemLayer, float scaleMultiplier) {
    // Ends a flight into a slot, which would otherwise keep pulling against the hand.
    _poseTween.Kill();
    ScaleTo(InitialScale * scaleMultiplier, PickScaleSeconds);
    SetRigidbodyGravityStatus(false);
    SetRigidbodyKinematicStatus(false);
    SetRigidbodyCollisionDetectionMode(CollisionDetection::ContinuousDynamic);
    ResetAllVelocity();
    // Only the first pick changes the layer; later ones find the item already activated.
    if (!std::exchange(IsActivated, true)) ChangePairMatchItemLayer(pairMatchItemLayer);
}

void PairMatchItem::StartMoveItem(int pairMatchItemLayer) {
    Lift(pairMatchItemLayer, DetectScaleMultiplier);
}

void PairMatchItem::StopMoveItem() {
    _poseTween.Kill();
    SetRigidbodyGravityStatus(true);
    ResetAllVelocity();
    ScaleTo(InitialScale, PickScaleSeconds);
}

void PairMatchItem::SetVelocity(Vec3 velocity) {
    _rigidbody->SetVelocity(velocity);
}

void PairMatchItem::ResetAllVelocity() {
    _rigidbody->SetVelocity(Vec3(0));
    _rigidbody->SetAngularVelocity(Vec3(0));
}

void PairMatchItem::TakeOutOfPhysics() {
    _isReleased = true;  // or a release that is still due would bring it back
    SetColliderStatus(false);
    ResetAllVelocity();
    SetRigidbodyGravityStatus(false);
    SetRigidbodyKinematicStatus(true);
}

void PairMatchItem::StartPreview(Tween flight) {
    std::exchange(_poseTween, std::move(flight)).Kill();
    SetVelocity(Vec3(0));
    SetRigidbodyGravityStatus(false);
    SetRigidbodyCollisionDetectionMode(CollisionDetection::ContinuousSpeculative);
    SetRigidbodyKinematicStatus(true);
}

Tween PairMatchItem::ScaleTo(Vec3 scale, float duration) {
    _scaleTween.Kill();
    return _scaleTween = TweenScale(scale, duration);
}

void PairMatchItem::Shake(float duration, float strength, int vibrato) {
    // Whatever the item was doing ends where it was heading first: a waiting item still flying into its slot lands.
    for (Tween* running : {&_scaleTween, &_poseTween}) std::exchange(*running, {}).Kill(true);
    StopAllTweens(true);
    // Shaking starts from the base scale, so an item caught halfway through growing does not
    // settle at the wrong size.
    GetNode().SetLocalScale(InitialScale);
    _scaleTween = GetNode().ShakeScale(Vec3(strength), duration, vibrato).Unscaled();
}

void PairMatchItem::AddOutlineComponent() {
    if (!_outline) _outline = GetNode().Add<MeshOutline>();
    _outline->color = {0, 1, 0, 1};
    _outline->width = 0;
}

void PairMatchItem::RemoveOutlineComponent() {
    if (MeshOutline* outline = std::exchange(_outline, nullptr)) outline->DestroyComponent();
}

Tween PairMatchItem::TweenOutlineWidth(float width, Action onComplete) {
    // The outline can be removed while the tween still runs, hence the check at every step.
    const auto setWidth = [this](float value) {
        if (_outline) _outline->width = value;
    };
    return Animate(_outline ? _outline->width : 0.0f, width, OutlineSeconds, setWidth)
        .OnComplete(this, [this, onComplete] {
            RemoveOutlineComponent();
            onComplete();
        });
}

void PairMatchItem::StartPairMatchItemShowOutlineTween(Action onComplete) {
    StopAllTweens(false);
    AddOutlineComponent();
    // Six legs of 0.5 seconds, out and back in turn, make three pulses in 3 seconds and end at
    // width 0.
    _showOutlineTween = TweenOutlineWidth(OutlineWidth, std::move(onComplete)).Yoyo(6);
}

void PairMatchItem::StartPairMatchItemHideOutlineTween(Action onComplete) {
    StopAllTweens(false);
    _hideOutlineTween = TweenOutlineWidth(0, std::move(onComplete));
}

// Covers only the two outline tweens. Scale, slot flight and lightning are stopped separately.
void PairMatchItem::StopAllTweens(bool complete) {
    StopPairMatchItemShowOutlineTween(complete);
    StopPairMatchItemHideOutlineTween(complete);
}

Sequence PairMatchItem::FlyOff(Vec3 offset, float duration) {
    constexpr float BurstSeconds = 0.1f;
    ClearMatchSeq();
    _scaleTween.Kill();
    _poseTween.Kill();
    TakeOutOfPhysics();
    return _matchPointSeq = NewSequence()
                                .Insert(0, GetNode().TweenLocalMoveBy(offset, duration))
                                .Insert(0, TweenScale(InitialScale * 1.35f, duration - BurstSeconds))
                                .Insert(duration - BurstSeconds, TweenScale(InitialScale * 2.4f, BurstSeconds));
}

void PairMatchItem::MoveByComboLightning(float floatDuration, float delay, Callback<float> onComplete) {
    // Turns later calls of `DestroyPairMatchItem` into no-ops, so `OnItemMatched` is not raised
    // for this item.
    _isDestroyed = true;
    FlyOff({0, 3, 0}, floatDuration).OnComplete(this, [onComplete, delay] { onComplete(delay); });
}

// Leaves the item undestroyed, so `DestroyPairMatchItem` still works on it afterwards.
void PairMatchItem::MoveByLightning(float floatDuration) {
    FlyOff({0, 1, -3.5f}, floatDuration);
}

}  // namespace tandix
