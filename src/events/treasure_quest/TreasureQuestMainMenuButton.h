#pragma once

#include <string>

#include "liveops/common/LiveOpsSideButton.h"

namespace tandix {

/// The race's button beside the main page: "Join" and a badge while it can be joined, the time left while it runs
/// or cools down, "Reward" while the pot waits; hidden while the race rests. It hears the race's notices also while
/// hidden, so that it comes back by itself when the race's rest ends with the menu open.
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
    void OnCreate() override;
    void OnDestroy() override;
    void OnTreasureQuestButtonClicked();
    void UpdateButtons();
    /// Without the registry's audio, a crash-report line in place of the sound.
    void PlayClickButtonAudio();
    void CrashlyticsLog(const std::string& message);

    Handle<Widget> _notificationBadge, _coolDownTag;
    bool _initialize = false;
};

}  // namespace tandix
