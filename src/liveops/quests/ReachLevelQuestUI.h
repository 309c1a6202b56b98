#pragma once

#include "liveops/quests/QuestButtonUI.h"

namespace tandix {

/// The chest of every fifth level.
class ReachLevelQuestUI : public QuestButtonUI {
public:
    ReachLevelQuestUI();
    void Arrange() override;

private:
    void OnCreate() override;
    void OnClaimRewardButtonClicked() override;
};

}  // namespace tandix
