#pragma once

#include "liveops/quests/QuestButtonUI.h"
#include "platform/runtime/Task.h"

namespace tandix {

/// The chest of every thousand stars. The stars of the level just played fly into its counter.
class CollectStarQuestUI : public QuestButtonUI {
public:
    CollectStarQuestUI();
    void Arrange() override { Arrange(false); }
    /// While the stars fly, the counter shows what they have added so far.
    void Arrange(bool isAnimating);
    bool IsAnimating() const { return _starsToAnimate > 0; }
    /// The stars a level just added to the quest fly from the button into its counter.
    void FlyIn(int stars);

private:
    void OnCreate() override;
    void OnClaimRewardButtonClicked() override;
    void SetProgressSlider(int value, int required);
    Task FlyStars(int amount);
    Task ShowAmountText(int amount);

    int _starsToAnimate = 0;
    int _shownStars = 0;
    int _starsArrived = 0;  // of the stars flying now
};

}  // namespace tandix
