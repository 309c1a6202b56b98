#pragma once

#include "liveops/common/LiveOpsSideButton.h"

namespace tandix {

/// The race's button beside the main page: "Join" and a badge while it can be joined, the time left while it runs
/// or cools down, "Reward" while the pot waits; hidden while the race rests.
class TreasureQuestMainMenuButton : public LiveOpsSideButton {
public:
    TreasureQuestMainMenuButton();

    /// Each time the menu starts, before the race itself.
    void Initialize();
    void ShowUI();
    void SetState(const bool& state);
    void Tick() override;

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTreasureQuestButtonClicked();
    void UpdateButtons();

    Handle<Widget> _notificationBadge;
    bool _initialize = false;
};

}  // namespace tandix
