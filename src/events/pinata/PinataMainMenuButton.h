#pragma once

#include <utility>
#include "liveops/common/LiveOpsSideButton.h"

#include "core/events/LiveOpsStates.h"

namespace tandix {

class LabelWidget;
class PinataPartySystem;
class ProgressBarWidget;

/// The party's button beside the main page: "Join" in its window; while joined the time left over a bar of the
/// candies toward the next pinata, with a "+N" for the candies won since it last showed; "Break" once one is in
/// reach.
class PinataMainMenuButton : public LiveOpsSideButton {
public:
    /// How long the "+N" shows before the bar fills to the new total, in seconds.
    static constexpr float CandiesShownFor = 2.5f;

    PinataMainMenuButton();
    /// Each time the menu starts, before the party itself.
    void Initialize();
    void RefreshUIStatus();
    void Tick() override;

    float Fill() const;
    /// The colours of the medallion and of the bar.
    std::pair<Color, Color> Colors() const;
    bool IsCandiesAnimationInPlay() const { return _candiesAnimationInPlay; }

private:
    void BuildLayout() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPinataButtonClicked();
    void UpdateUI();
    void UpdateCandies();
    /// The share of the current pinata's stretch that `candies` fill.
    float CalculateProgressValue(int candies) const;

    Handle<Widget> _badge, _candiesPop;
    Handle<LabelWidget> _candiesText;
    Handle<ProgressBarWidget> _fillBar;
    TaskHandle _candiesAnimation;
    LiveOpsStates _states = LiveOpsStates::UnAvailable;
    int _rewardIndex = -1;  // the pinata whose picture shows
    bool _isClaimable = false;
    bool _initialize = false;
    bool _candiesAnimationInPlay = false;
};

}  // namespace tandix
