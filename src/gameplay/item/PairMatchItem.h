#pragma once

#include "gameplay/item/ItemList.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

class MeshOutline;
struct PairMatchItemConfig;

/// One object of the tray: its body, its mesh and the physical states that the game switches it between.
/// It knows no rules. The body is on its own node, the mesh on a child.
class PairMatchItem : public Component {
public:
    static constexpr const char* Tag = "PairMatchItem";
    /// How far above the common drag height an ordinary item is carried.
    static constexpr float MovePositionYOffset = 0.6f;

    explicit PairMatchItem(PairMatchItemTypes type) : PairMatchItemType(type) {}
    /// A new child of `parent` with the looks of that kind. Place it, scale it, then prepare it.
    static PairMatchItem& Create(Node& parent, PairMatchItemTypes type);

    const PairMatchItemTypes PairMatchItemType;
    const tandix::PairMatchItemConfig* PairMatchItemConfig = nullptr;
    bool IsActivated = false;  // picked at least once; the match point takes no others
    bool IsMerging = false;
    Vec3 InitialScale{1};
    Event<int /*secondsInLevel*/> OnItemMatched;

    /// Leaves it hanging where it is, touching nothing, until it is released.
    void PreparePairMatchItem(const tandix::PairMatchItemConfig* config);
    void StopPairMatchItem();

    virtual void DestroyPairMatchItem(bool matched, int secondsInLevel);
    virtual void ReleasePairMatchItem();
    virtual void StartMoveItem(int pairMatchItemLayer);
    virtual void StopMoveItem();
    virtual void SetVelocity(Vec3 velocity);
    virtual float GetMovePositionYOffset() const { return MovePositionYOffset; }

    // The body

    void SetRigidbodyGravityStatus(bool useGravity) { _rigidbody->SetUseGravity(useGravity); }
    void SetRigidbodyKinematicStatus(bool isKinematic) { _rigidbody->SetKinematic(isKinematic); }
    void SetRigidbodyCollisionDetectionMode(CollisionDetection mode) { _rigidbody->SetCollisionDetection(mode); }
    void SetRigidbodyConstraints(const RigidbodyConstraints& constraints) { _rigidbody->SetConstraints(constraints); }
    void SetColliderStatus(bool enabled) { _rigidbody->SetColliderEnabled(enabled); }
    void ChangePairMatchItemLayer(int layer) { GetNode().SetLayer(layer); }
    Vec3 GetVelocity() const { return _rigidbody->Velocity(); }
    void AddForce(Vec3 force, ForceMode mode) { _rigidbody->AddForce(force, mode); }
    void ResetAllVelocity();
    bool IsAsleep() const { return _rigidbody->IsSleeping(); }
    Vec3 Position() const { return GetNode().Position(); }
    /// From now on only tweens move it, and nothing touches it.
    void TakeOutOfPhysics();
    /// Holds it still for the flight into a slot of the match point. Picking it up ends that flight.
    void StartPreview(Tween flight);

    // The mesh

    Node& MeshNode() const { return *_mesh; }
    Vec3 GetMeshLocalScale() const { return _mesh->LocalScale(); }
    void ChangeScaleOfMesh(Vec3 scale) { _mesh->SetLocalScale(scale); }
    void ChangeScaleOfMeshWithAnimation(Vec3 scale, float duration) { _mesh->TweenScale(scale, duration); }
    /// These two replace whatever was changing its scale.
    Tween ScaleTo(Vec3 scale, float duration);
    void Shake(float duration, float strength, int vibrato);
    Color MainColor() const { return _mainColor; }

    // The outline hint

    void AddOutlineComponent();
    void RemoveOutlineComponent();
    /// Pulses three times, then removes the outline.
    void StartPairMatchItemShowOutlineTween(Action onComplete);
    void StartPairMatchItemHideOutlineTween(Action onComplete);
    void StopPairMatchItemShowOutlineTween(bool complete) { _showOutlineTween.Kill(complete); }
    void StopPairMatchItemHideOutlineTween(bool complete) { _hideOutlineTween.Kill(complete); }
    void StopAllTweens(bool complete);

    // Lightning

    void HitByLightning() { SetColliderStatus(false); }
    /// Counts as destroyed from now on; remove it with `DestroyItem`. The callback is handed `delay`.
    void MoveByComboLightning(float floatDuration, float delay, Callback<float> onComplete);
    void MoveByLightning(float floatDuration);
    void ClearMatchSeq() { _matchPointSeq.Kill(true); }
    void DestroyItem(float delay) { DestroyNode(delay); }

protected:
    // The scale of a held item.
    static constexpr float DetectScaleMultiplier = 1.4f;
    static constexpr float SpecialItemDetectScaleMultiplier = 1.14f;

    /// What every kind of item does when it is picked up.
    void Lift(int pairMatchItemLayer, float scaleMultiplier);

    Rigidbody* _rigidbody = nullptr;

private:
    void OnAttached() final;
    Tween TweenOutlineWidth(float width, Action onComplete);
    Sequence FlyOff(Vec3 offset, float duration);

    Node* _mesh = nullptr;
    Handle<MeshOutline> _outline;
    Color _mainColor;
    bool _isDestroyed = false;
    bool _isReleased = false;
    Tween _scaleTween;
    Tween _poseTween;  // flying into a slot
    Tween _showOutlineTween;
    Tween _hideOutlineTween;
    Sequence _matchPointSeq;
};

}  // namespace tandix
