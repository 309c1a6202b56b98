#pragma once

#include <vector>

#include "gameplay/item/ItemList.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Component.h"

namespace tandix {

class GamePlaySceneController;
class LineRenderer;
class NodePool;

/// Strikes whole pairs out of the tray during play. They count as completed matches.
class LightningController : public Component {
public:
    /// Carries the combo.
    Event<int> OnLightningPerformed;

    void Initialize(GamePlaySceneController& scene) { _scene = &scene; }
    void UseLightning(int pairCount) { Strike(pairCount); }
    void UseComboLightning(int comboAmount);
    /// Removes the bolts and the struck items at once, without their stars.
    void StopStrikes();

    static int GetPairCountDependingUponConfigs(int comboAmount);
    /// Groups of three, in order; the last may be smaller.
    static std::vector<PairMatchItemList> MoveItemsToGroups(const PairMatchItemList& items);

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool Strike(int pairCount);
    Task PlayStrike(std::vector<PairMatchItemList> groups);
    LineRenderer* DrawBolt(const PairMatchItem& from, const PairMatchItem& to);
    void Electrify(PairMatchItem& item, float delay);

    GamePlaySceneController* _scene = nullptr;
    NodePool* _boltPool = nullptr;
    std::vector<TexturePtr> allLightningTextures;
    std::vector<LineRenderer*> _spawnedLightningLineRenderers;
    PairMatchItemList _struckItems;
    float _fpsCounter = 0;
    size_t _textureIndex = 0;
};

}  // namespace tandix
