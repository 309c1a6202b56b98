/*
 * Gives a live level an inactive holder for its tutorial items, and makes and destroys its bonus
 * item with the prefab of the LevelController found among its node's parents.
 */
#include "gameplay/level/Level.h"

#include "gameplay/level/LevelController.h"

namespace tandix {

void Level::OnCreate() {
    TutorialItemsParentTransform = &GetNode().AddChild("TutorialItems");
    TutorialItemsParentTransform->SetActive(false);
}

void Level::CreateBonusItem(Node& parent) {
    const auto* controller = GetNode().FindInParents<LevelController>();
    // Without a controller or a prefab the level simply has no bonus item.
    if (!controller || !controller->BonusPrefab) return;
    _bonusItem = controller->BonusPrefab(parent);
    _bonusItem->SetLocalPosition(BonusSpawnPos);
    _bonusItem->SetLocalRotation(NoRotation);
}

void Level::DestroyBonusItem() {
    if (_bonusItem) _bonusItem->Destroy();
}

}  // namespace tandix
