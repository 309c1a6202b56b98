#pragma once

#include <vector>

#include "events/treasure_quest/TreasureQuestEventFloater.h"
#include "platform/runtime/Callback.h"

namespace tandix {

class HoleWidget;

/// What the tutorial asks of the popup it runs over.
class ITreasureQuestTutorial {
public:
    virtual ~ITreasureQuestTutorial() = default;
    /// The reward's own picture hides while its tip is shown, and comes back after.
    virtual void TutorialRewardActived() = 0;
    virtual void TutorialRewardDeactivated() = 0;
};

/// The race's first-time tutorial: the screen darkens round one marked place after another, each with its tip;
/// a tap anywhere goes on. It runs once per install and is marked done as soon as any later scene is seen.
class TreasureQuestEventFtue : public Widget {
public:
    /// The marked places in order, the bubble for their tips, and what hides while the tutorial runs.
    TreasureQuestEventFtue(std::vector<Handle<Widget>> places, Handle<TreasureQuestEventFloater> floater,
                           std::vector<Handle<Widget>> objectsToOff)
        : _tutorialObjectsRect(std::move(places)),
          _treasureQuestEventFloater(floater),
          _objectsToOffForFtue(std::move(objectsToOff)) {}

    void Initialize(int reward, ITreasureQuestTutorial* host, bool markFtueComplete, Action onComplete);
    void PlayFtue();
    /// The next marked place, or the end after the last.
    void OnButtonPressed();
    static bool IsFTUEComplete();
    void ChangesObjectsToOffForFtueState(bool state);

private:
    void BuildLayout() override;
    void Finish();

    std::vector<Handle<Widget>> _tutorialObjectsRect;
    Handle<TreasureQuestEventFloater> _treasureQuestEventFloater;
    std::vector<Handle<Widget>> _objectsToOffForFtue;
    Handle<HoleWidget> _mask;
    Handle<LabelWidget> _rewardAmountText;
    Handle<Widget> _rewardAmount;
    size_t _currentIndex = 0;
    int _rewardAmountValue = 0;
    bool _canShowFTUE = false;
    Action _onComplete;
    ITreasureQuestTutorial* _treasureQuestTutorial = nullptr;
};

}  // namespace tandix
