#pragma once

#include <vector>

#include "platform/runtime/Component.h"

namespace tandix {

class CrowdAIController;
class SkinController;
class UserController;
struct KitTemplate;
enum class SkinTypes : std::uint8_t;

/// A ring of vagabonds waiting for a crowd; its trigger is tagged "VagabondGroup". The first member to touch it takes
/// them all.
class VagabondGroup : public Component {
public:
    const KitTemplate* VagabondPrefab = nullptr;
    float VagabondRadius = 1.5f;

    void InitializeVagabondGroup(Vec3 vagabondGroupPosition, int vagabondSpawnCount);
    void AddVagabondToGroup(CrowdAIController& member);
    void RemoveVagabondFromGroup(CrowdAIController& member);
    const std::vector<Handle<CrowdAIController>>& GetVagabondGroupList() const { return _vagabondGroupList; }
    void DestroyVagabondGroup();
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Reset();
    void OnSkinEquipped(SkinTypes previous, SkinTypes current);

    UserController* _userController = nullptr;
    SkinController* _skinController = nullptr;
    bool _isDestroyed = false;
    std::vector<Handle<CrowdAIController>> _vagabondGroupList;
};

}  // namespace tandix
