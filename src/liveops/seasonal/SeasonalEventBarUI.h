#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

class ProgressBarWidget;

/// The seasonal event's button at the side of the menu: shown while a run is on, with the time left and the points
/// toward the next tier; it opens the event popup.
class SeasonalEventBarUI : public SideButton {
public:
    SeasonalEventBarUI();
    /// The menu calls it when it lays out its bars; it also follows the event's availability.
    void Init();

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnTimer(int seconds);
    void OnButtonClicked();

    Handle<ProgressBarWidget> _fill;
};

}  // namespace tandix
