/*
 * Keeps at most one hammer model under the component's node. BindSkin removes the old model,
 * builds the new one as a placed parent with a mesh child, and remembers both the node and the
 * record. The getters search that node and give null without one.
 */
#include "economy/skins/SkinBinder.h"

#include "economy/skins/HammerAnimator.h"
#include "economy/skins/HammerModels.h"
#include "economy/skins/SkinConfig.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/runtime/Log.h"

namespace tandix {

void SkinBinder::BindSkin(const SkinConfig& config) {
    // The old model goes before the new mesh is known, so an unknown name leaves nothing bound and
    // a null config.
    DestroySkin();
    const MeshPtr mesh = BuildHammerModel(config.SkinPrefabName, _placement.isHighPoly);
    if (!mesh) return Log::Error("There is no hammer model named {}", config.SkinPrefabName);

    Node& skin = GetNode().AddChild(config.SkinPrefabName);
    skin.SetLocalPosition(_placement.position);
    skin.SetLocalScale(_placement.scale * _placement.scaleMultiplier);
    skin.SetLocalEuler(_placement.rotation);
    // The animator sits on this child, so it moves the model within the placement set on the
    // parent.
    Node& model = skin.AddChild("Model");
    model.Add<MeshRenderer>(mesh, Material{.outline = 0.011f});
    model.Add<HammerAnimator>();
    skin.SetLayer(_placement.layer);

    _activeSkinPrefab = skin;
    _config = &config;
}

void SkinBinder::DestroySkin() {
    if (!_activeSkinPrefab) return;
    _activeSkinPrefab->SetActive(false);
    _activeSkinPrefab->Destroy();
    _activeSkinPrefab = nullptr;
    _config = nullptr;
}

HammerAnimator* SkinBinder::GetSkinAnimator() const {
    return _activeSkinPrefab ? _activeSkinPrefab->FindInChildren<HammerAnimator>() : nullptr;
}

MeshRenderer* SkinBinder::GetMeshRenderer() const {
    return _activeSkinPrefab ? _activeSkinPrefab->FindInChildren<MeshRenderer>() : nullptr;
}

Collider* SkinBinder::GetSkinCollider() const {
    return _activeSkinPrefab ? _activeSkinPrefab->FindInChildren<Collider>() : nullptr;
}

}  // namespace tandix
