/*
 * Spawns a ring of vagabonds around a point and tracks them until they leave or are destroyed.
 * InitializeVagabondGroup starts afresh each time, so a pooled node can serve again. Members leave
 * through RemoveVagabondFromGroup, and DestroyVagabondGroup destroys those still listed before it
 * returns the node to the pool. Skin changes reach the listed ones through the SkinEquipped event.
 */
#include "legacy/crowd/VagabondGroup.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "economy/skins/SkinController.h"
#include "legacy/common/KitPool.h"
#include "legacy/crowd/CrowdAIController.h"
#include "player/record/UserController.h"

namespace tandix {

void VagabondGroup::OnCreate() {
    if (ControllerManager* registry = ControllerManager::Instance()) {
        _userController = registry->UserController;
        _skinController = registry->SkinController;
    }
    if (_skinController) _skinController->SkinEquipped.Add(this, &VagabondGroup::OnSkinEquipped);
    Reset();
}

void VagabondGroup::OnDestroy() {
    if (ControllerManager* registry = ControllerManager::Instance(); registry && registry->SkinController)
        registry->SkinController->SkinEquipped.RemoveAll(this);
}

void VagabondGroup::Reset() {
    _isDestroyed = false;
    _vagabondGroupList.clear();
}

void VagabondGroup::InitializeVagabondGroup(Vec3 vagabondGroupPosition, int vagabondSpawnCount) {
    Reset();
    const SkinConfig* skin =
        _userController && _skinController
            ? _skinController->GetAppropriateSkinConfigFromSkinType(_userController->GetEquippedSkinType())
            : nullptr;
    // Must come before the spawning, since ToWorld works from the node's position.
    GetNode().SetPosition(vagabondGroupPosition);
    for (int i = 0; i < vagabondSpawnCount; ++i) {
        // Spreads the members evenly round the circle: 4 of them stand at 0, 90, 180 and 270
        // degrees.
        const Vec3 direction = Euler({0, 360.0f / static_cast<float>(vagabondSpawnCount) * i, 0}) * Vec3(0, 0, 1);
        Node& node = KitPool::Get().Spawn(*VagabondPrefab, GetNode().ToWorld(direction * VagabondRadius), NoRotation,
                                          &GetNode());
        CrowdAIController& vagabond = *node.Find<CrowdAIController>();
        // Null, as a vagabond belongs to no crowd yet.
        vagabond.InitializeCrowdAI(nullptr, CrowdTypes::Vagabond, skin);
        AddVagabondToGroup(vagabond);
    }
}

void VagabondGroup::AddVagabondToGroup(CrowdAIController& member) {
    // Handles are compared by the member they point to, so one added twice is listed once.
    if (std::ranges::find(_vagabondGroupList, &member, &Handle<CrowdAIController>::Get) == _vagabondGroupList.end())
        _vagabondGroupList.emplace_back(&member);
}

void VagabondGroup::RemoveVagabondFromGroup(CrowdAIController& member) {
    std::erase_if(_vagabondGroupList, [&](const Handle<CrowdAIController>& h) { return h.Get() == &member; });
}

void VagabondGroup::DestroyVagabondGroup() {
    // Sets the flag and reads its old value in one step, so a second call can't despawn the node
    // again.
    if (std::exchange(_isDestroyed, true)) return;
    for (const Handle<CrowdAIController>& vagabond : _vagabondGroupList) {
        // A handle whose member is already gone tests false and is skipped.
        if (vagabond) vagabond->DestroyAI();
    }
    _vagabondGroupList.clear();
    KitPool::Get().Despawn(GetNode());
}

void VagabondGroup::OnSkinEquipped(SkinTypes /*previous*/, SkinTypes current) {
    if (!_skinController) return;
    const SkinConfig* config = _skinController->GetAppropriateSkinConfigFromSkinType(current);
    for (const Handle<CrowdAIController>& vagabond : _vagabondGroupList) {
        if (vagabond) vagabond->BindSkin(config);
    }
}

}  // namespace tandix
