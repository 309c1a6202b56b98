#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Collider;
class HammerAnimator;
class MeshRenderer;
struct SkinConfig;

/// Shows one skin's model under its node.
class SkinBinder : public Component {
public:
    struct Placement {
        int layer = 0;
        bool isHighPoly = true;
        Vec3 position{0};
        Vec3 rotation{0};  // degrees
        Vec3 scale{1};
        float scaleMultiplier = 1;
    };

    explicit SkinBinder(const Placement& placement) : _placement(placement) {}

    /// Replaces the model. `config` must be one of the catalogue's own records.
    void BindSkin(const SkinConfig& config);
    void DestroySkin();

    // Null while no skin is bound. Each part is the first of its kind in the model. A model is one mesh that its
    // animator moves whole, so there is no skinned mesh to give apart from `GetMeshRenderer`.
    const SkinConfig* GetSkinConfig() const { return _config; }
    HammerAnimator* GetSkinAnimator() const;
    MeshRenderer* GetMeshRenderer() const;
    Collider* GetSkinCollider() const;

private:
    Placement _placement;
    Handle<Node> _activeSkinPrefab;
    const SkinConfig* _config = nullptr;
};

}  // namespace tandix
