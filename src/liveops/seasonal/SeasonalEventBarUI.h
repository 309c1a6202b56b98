#pragma once

#include <optional>

#include "ui/menu/SideButton.h"

namespace tandix {

class PlayButtonParts;
class SeasonalEventProgressPanel;

/// The seasonal event's button at the side of the menu: shown while a run is on, with the time left and the progress
/// panel (the points toward the next tier, its reward and the multiplier in force); it opens the event popup.
class SeasonalEventBarUI : public SideButton {
public:
    SeasonalEventBarUI();
    /// The menu calls it when it lays out its bars; it also follows the event's availability.
    void Init();

    /// The size of the Play button's ornament: smaller on tall phones, where the button already fills the width.
    static float PlayScalerSize(Vec2 screen);

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnStart() override { Init(); }  // now that it sits on the menu page, whose Play button it dresses
    void OnDestroy() override;
    void OnTimer(int seconds);
    void OnButtonClicked();
    /// Called once by the event popup when its booster changes the multiplier.
    void OnBoosterMultiplierUpdated();
    PlayButtonParts* FindMenuPage() const;
    void DressPlayButton(bool active);

    Handle<SeasonalEventProgressPanel> _panel;
    // The Play button's plate and caption before any run dressed it.
    std::optional<PanelStyle> _playButtonLook;
    std::optional<TextStyle> _playCaptionLook;
};

}  // namespace tandix
