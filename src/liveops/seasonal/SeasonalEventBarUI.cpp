/*
 * Keeps a menu button in step with the seasonal event and lends the event's colours to the menu's
 * Play button. Init is the one place that brings everything up to date: it runs from the layout,
 * at start, on availability changes and after a multiplier change, so it has to bear being
 * repeated. It shows or hides the button, dresses or restores the Play button and, during a run,
 * refreshes the icon, the panel and the time. Between those calls the event's timer updates just
 * the caption.
 */
#include "liveops/seasonal/SeasonalEventBarUI.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/time/TimeController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/seasonal/SeasonalEventMainPopup.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "liveops/seasonal/SeasonalEventProgressPanel.h"
#include "liveops/style/UIStyle.h"
#include "platform/runtime/Screen.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/PictureWidget.h"
#include "ui/menu/pages/PlayButtonParts.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* BarLook = "SeasonalEventBar";

/// The theme's hue closest to a run's colour, so a dressed Play button keeps the theme's shading.
const Swatch& NearestSwatch(Color color) {
    static constexpr Swatch hues[] = {Theme::Red,    Theme::Pink,   Theme::Purple, Theme::Blue,
                                      Theme::Orange, Theme::Yellow, Theme::Green};
    // The squared distance is enough, since only the order matters; on a tie the hue listed first
    // wins.
    const auto distance = [color](const Swatch& s) {
        const float r = s.base.r - color.r, g = s.base.g - color.g, b = s.base.b - color.b;
        return r * r + g * g + b * b;
    };
    return *std::ranges::min_element(hues, {}, distance);
}

}  // namespace

SeasonalEventBarUI::SeasonalEventBarUI() : SideButton("❄️", "", Theme::Red) {}

void SeasonalEventBarUI::BuildLayout() {
    SideButton::BuildLayout();
    Add(View<SeasonalEventProgressPanel>(false, SeasonalEventProgressPanel::Form::OnSideButton).Bind(_panel));
    SetOnTap({this, &SeasonalEventBarUI::OnButtonClicked});
    Init();
}

void SeasonalEventBarUI::OnCreate() {
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    event.OnAvailabilityUpdated.Add(this, &SeasonalEventBarUI::Init);
    event.OnUpdateTimers.Add(this, &SeasonalEventBarUI::OnTimer);
}

void SeasonalEventBarUI::OnDestroy() {
    // The controllers may already be gone at shutdown, and then there is nothing to unsubscribe
    // from.
    if (!ControllerManager::Instance()) return;
    Controllers().SeasonalEventController->OnAvailabilityUpdated.RemoveAll(this);
    Controllers().SeasonalEventController->OnUpdateTimers.RemoveAll(this);
}

void SeasonalEventBarUI::Init() {
    SeasonalEventController& event = *Controllers().SeasonalEventController;
    const bool active = event.IsEventActive();
    SetVisible(active);
    DressPlayButton(active);
    if (!active) {
        // A run that ends while its popup is on top takes the popup down with it.
        if (dynamic_cast<SeasonalEventMainPopup*>(Popups().GetCurrentActivePopup()))
            Popups().CloseActivePopupImmediate();
        return;
    }
    SetPicture(event.GetEventIcon());
    if (_panel) _panel->Init();
    // Fills the caption now instead of leaving it stale until the next timer update.
    OnTimer(event.GetRemainingTimestampToEventFinish());
}

void SeasonalEventBarUI::OnTimer(int seconds) {
    SetCaption(TimeController::GetPrettyTimeTextAlternate(seconds, true, true));
}

void SeasonalEventBarUI::OnButtonClicked() {
    PlayButtonClick();
    if (Popups().IsPopupActive()) return;
    Popups().ShowSeasonalEventMainPopup(
        {.OnBoosterMultiplierUpdated = {this, &SeasonalEventBarUI::OnBoosterMultiplierUpdated}});
}

void SeasonalEventBarUI::OnBoosterMultiplierUpdated() {
    // The event popup is always opened with its own arguments.
    auto* popup = dynamic_cast<SeasonalEventMainPopup*>(Popups().GetCurrentActivePopup());
    // Clearing the handler makes this a single call per opened popup; the cast to the popup type
    // above is what justifies the static_cast.
    if (popup && popup->PropertyArgs)
        static_cast<SeasonalEventMainPopupArgs&>(*popup->PropertyArgs).OnBoosterMultiplierUpdated = nullptr;
    Init();
}

float SeasonalEventBarUI::PlayScalerSize(Vec2 screen) {
    // 1080 by 1920 is a ratio of about 1.778 and gives 0.85, while 1080 by 2400 is about 2.22 and
    // gives 0.55. A width of zero also gives 0.85 and is never divided by.
    return screen.x > 0 && screen.y / screen.x > 1.78f ? 0.55f : 0.85f;
}

PlayButtonParts* SeasonalEventBarUI::FindMenuPage() const {
    // Finds nothing until this button hangs below a menu page, so a dressing tried during the
    // layout may do nothing; OnStart repeats it.
    for (Widget* parent = ParentWidget(); parent; parent = parent->ParentWidget()) {
        if (auto* page = dynamic_cast<PlayButtonParts*>(parent)) return page;
    }
    return nullptr;
}

// While a run is on, the Play button wears the run's colour and its ornament; afterwards it gets its own plate back.
void SeasonalEventBarUI::DressPlayButton(bool active) {
    PlayButtonParts* page = FindMenuPage();
    if (!page || !page->PlayButton) return;
    ButtonWidget& play = *page->PlayButton;
    // Saved once, before the first change. Saving on a later call would take the event's colours
    // for the button's own, and they would remain after the run.
    if (!_playButtonLook) {
        _playButtonLook = play.Style();
        _playCaptionLook = play.CaptionLabel().Style();
    }
    const SeasonalEventController& event = *Controllers().SeasonalEventController;
    if (page->PlayDecoration) {
        const std::string ornament = active ? StyledPicture(event, BarLook, "Accent", "") : "";
        page->PlayDecoration->SetImage(ornament);
        page->PlayDecoration->SetVisible(!ornament.empty());
    }
    if (active) {
        // Starts from the saved look, not the current one, so repeated dressing never builds on
        // itself. Fill, lip colour and outline colour are replaced; radius and lip keep their
        // sizes.
        PanelStyle look = *_playButtonLook;
        const Swatch& hue = NearestSwatch(StyledColor(event, BarLook, "Accent", Theme::Primary.base));
        const PanelStyle plate = hue.Plate(look.radius, look.lip);
        look.fill = plate.fill;
        look.lipColor = plate.lipColor;
        look.outlineColor = plate.outlineColor;
        play.SetStyle(look);
        play.CaptionLabel().SetStyle(_playCaptionLook->Outlined(hue.ink));
    } else {
        play.SetStyle(*_playButtonLook);
        play.CaptionLabel().SetStyle(*_playCaptionLook);
        if (page->PlayArea) page->PlayArea->SetOffset({0, 0});
    }
    if (page->PlayScaler) page->PlayScaler->SetScale(PlayScalerSize(Screen::Size()));
}

}  // namespace tandix
