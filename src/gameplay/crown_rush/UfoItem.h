#pragma once

#include "platform/runtime/Component.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class MeshRenderer;
class ParticleSystem;

/// The flying saucer of one tier, with its beam.
class UfoItem : public Component {
public:
    explicit UfoItem(CrownRushTiers tier) : _tier(tier) {}

    Node* CollectTransform = nullptr;  // where items fly to and dwindle
    Node* CollectItemsParentTransform = nullptr;
    ParticleSystem* BeamUpParticleSystem = nullptr;        // the motes rising in the beam
    MeshRenderer* BeamUpParticleSystemRenderer = nullptr;  // the beam, whose tint fades

    /// It rocks under the load while it lifts.
    void SetStaggering(bool shouldStagger) { _shouldStagger = shouldStagger; }
    void ShowBeam();
    void HideBeam();

private:
    void OnAttached() override;
    void OnUpdate() override;
    Tween FadeBeam(float alpha);

    CrownRushTiers _tier;
    Node* _hull = nullptr;
    bool _shouldStagger = false;
    float _stagger = 0;  // 0 to 1
};

}  // namespace tandix
