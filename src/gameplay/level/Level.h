#pragma once

#include <vector>

#include "level_ui/LevelData.h"
#include "platform/runtime/Component.h"

namespace tandix {

class PairMatchItem;

/// The live copy of a level asset in the scene.
class Level : public Component, public LevelData {
public:
    explicit Level(LevelData data) : LevelData(std::move(data)) {}

    /// Inactive until the level is prepared.
    Node* TutorialItemsParentTransform = nullptr;
    /// Made from `TutorialItems` by the generator.
    std::vector<Handle<PairMatchItem>> TutorialPairMatchItems;

    /// Puts the level controller's bonus chest under `parent`.
    void CreateBonusItem(Node& parent);
    void DestroyBonusItem();

private:
    void OnCreate() override;

    Handle<Node> _bonusItem;
};

}  // namespace tandix
