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
    void UpdateStatus();
    void SetState(const bool& state);
    void Tick() override;

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnTreasureQuestButtonClicked();
    /// The button's one tap handler, in place of any before.
    void ButtonInitliaze();
    void ShowAppropriateUI();
    /// The countdown while the race runs or cools down; otherwise only the caption and the marks.
    void StartTimer();
    /// "Join" or "Reward", or the time left.
    void UpdateButtons();
    /// The badge while the race can be joined or claimed; the cool-down's word while it cools down.
    void UpdateNotification();
    void UpdateTimerBarUI(int endTime);
    /// What the race's page runs as it opens: nothing.
    void Open() {}
    /// Without the registry's audio, a crash-report line in place of the sound.
    void PlayClickButtonAudio();
    void CrashlyticsLog(const std::string& message);

    Handle<Widget> _notificationBadge;
    bool _initialize = false;
};

}  // namespace tandix
