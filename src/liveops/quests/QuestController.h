#pragma once

#include "core/log/ZundLogController.h"
#include "economy/rewards/ItemRewards.h"
#include "platform/runtime/Component.h"
#include "ui/chest/ChestColor.h"

namespace tandix {

/// The two standing quests, each ending in a chest opened from the menu's home page: one every five levels, and one
/// for every thousand stars won in levels.
class QuestController : public Component {
public:
    static constexpr int LevelsPerChest = 5;
    static constexpr int StarsPerChest = 1000;

    /// With what the chest granted, before it is granted, so that the counters can wait for their fly-ins.
    Event<const ItemRewards&> OnReachLevelQuestChestOpen;
    Event<const ItemRewards&> OnCollectStarQuestChestOpen;
    Event<> OnReachLevelQuestPopupOpen, OnReachLevelQuestPopupClose;
    Event<> OnCollectStarQuestPopupOpen, OnCollectStarQuestPopupClose;

    ChestColor LevelChestColor = ChestColor::RED;
    ChestColor StarChestColor = ChestColor::PURPLE;

    /// The player's level has reached the target.
    bool CheckReachLevelQuestRequirements() const;
    /// The next multiple of five strictly above the level now.
    void ResetReachLevelQuest();
    bool CheckCollectStarQuestRequirements() const;
    void ResetCollectStarQuest();

    /// Stars beyond the quest's target are dropped, and none count while its chest waits.
    void IncreaseQuestStarCollectAmount(int starAmount);
    /// Hands a level's stars over to the menu's counters, and leads a winner home while the star chest waits.
    void SetSessionStarCollectVariables(int starAmount);

    void ShowReachLevelQuestPopup();
    void ShowCollectStarQuestPopup();

private:
    void ShowChestPopup(bool isLevelChest);
    void OnChestOpened(bool isLevelChest, const ItemRewards& total);

    ZundLogController _logController{ZundLogLevels::Log, "QuestController"};
};

}  // namespace tandix
