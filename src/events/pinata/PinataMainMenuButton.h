#pragma once

#include "liveops/common/LiveOpsSideButton.h"

namespace tandix {

class ProgressBarWidget;

/// The party's button beside the main page: "Join" in its window, the candies toward the next pinata while joined,
/// "Break" when one is in reach.
class PinataMainMenuButton : public LiveOpsSideButton {
public:
    PinataMainMenuButton();
    void Initialize();
    void RefreshUIStatus();
    void Tick() override;

private:
    void BuildLayout() override;
    void OnDisable() override;
    void OnPinataButtonClicked();

    Handle<Widget> _badge;
    Handle<ProgressBarWidget> _fillBar;
    bool _initialize = false;
};

}  // namespace tandix
