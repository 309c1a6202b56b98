/*
 * Reads what the screen shows and taps buttons by name or text. Queries take a fresh snapshot of
 * the widgets, and the best reachable match is the one used, so a result holds only until the next
 * frame runs. Tapping first waits for an entering popup and scrolls a hidden button into view
 * before it sends the touches. The popup on top decides what counts as active, which other code
 * uses to tell whether the board is free.
 */
#include "drive/Observe.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/scenes/SceneLoadingController.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "ui/popup/Popup.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// "#close" matches a button named "close"; a query without the sign must equal one of the button's
// texts in full.
bool Matches(const InspectedButton& button, const std::string& query) {
    if (query.starts_with('#')) return button.name == query.substr(1);
    return button.text == query || std::ranges::count(button.texts, query) > 0;
}

// Ranks from 3 for open and enabled, through 2 for open but disabled and 1 for scrolled away, down
// to 0 for covered by something else.
int Reachability(const InspectedButton& button) {
    if (!button.covered) return button.enabled ? 3 : 2;
    return button.scrolledAway ? 1 : 0;
}

}  // namespace

// A popup shown outside the queue (the race's share over the scene that led to it) lies over the queue's own,
// which stays the active one underneath; the player sees, and answers, the one on top.
const Popup* ActivePopup() {
    const ControllerManager* registry = ControllerManager::Instance();
    if (!registry) return nullptr;
    const Popup* active = registry->PopupController->GetCurrentActivePopup();
    for (Canvas* canvas : Global<UiSystem>().Canvases()) {
        for (const Popup* popup : canvas->GetNode().FindAllInChildren<Popup>()) {
            if (popup != active && !popup->IsClosed() && popup->IsActiveAndEnabled() && popup->IsFullyShown())
                return popup;
        }
    }
    return active;
}

namespace {

// Popups outside the queue are reported only once fully shown, so one that is still entering can
// only be the queue's own.
bool IsPopupEntering() {
    const Popup* popup = ActivePopup();
    return popup && popup->BlocksInput() && !popup->IsFullyShown();
}

}  // namespace

std::string ActivePopupName() {
    const Popup* popup = ActivePopup();
    return popup ? TypeName(typeid(*popup)) : "";
}

bool IsSceneShown(const std::string& name) {
    const ControllerManager* registry = ControllerManager::Instance();
    // The name may already match while a change of scene is under way, and that does not count as
    // shown yet.
    return Scenes::ActiveName() == name && !(registry && registry->SceneLoadingController->IsChangingScene());
}

bool IsTextShown(const std::string& text) {
    const Inspector screen;
    return std::ranges::any_of(screen.Texts(), [&](const auto& shown) { return shown.find(text) != shown.npos; });
}

std::optional<InspectedButton> FindButton(const std::string& query) {
    const Inspector screen;
    std::optional<InspectedButton> best;
    for (const InspectedButton& button : screen.Buttons()) {
        // On equal rank the later button wins, because the comparison lets it replace the earlier
        // one.
        if (Matches(button, query) && (!best || Reachability(button) >= Reachability(*best))) best = button;
    }
    return best;
}

bool CanTap(const std::string& query) {
    const auto button = FindButton(query);
    // Any rank above 0 will do, so a scrolled-away button counts as tappable: Tap brings it into
    // view itself.
    if (!button || !button->enabled || Reachability(*button) <= 0) return false;
    // A tap would miss a button that is still growing into place.
    const Popup* popup = button->widget->GetNode().FindInParents<Popup>();
    return !popup || popup->IsFullyShown();
}

void Tap(Driver& driver, const std::string& query) {
    // A button that is still growing with its popup would move out from under the finger.
    const int entranceFrames = CeilToInt(Popup::ShowSeconds / Driver::FrameSeconds);
    // The wait is bounded by the length of the entrance, so a popup that stays unfinished cannot
    // hold the tap forever.
    for (int frame = 0; frame < entranceFrames && IsPopupEntering(); ++frame) driver.StepFrames();
    auto button = FindButton(query);
    if (button && button->scrolledAway) {
        Inspector::ScrollIntoView(*button->widget);
        driver.StepFrames();
        // The old snapshot still holds the place and cover from before the scroll, so the button
        // is looked up again after a frame.
        button = FindButton(query);
    }
    if (!button) throw DriverError("there is no button " + query);
    if (button->covered) throw DriverError("the button " + query + " is covered");
    TapAt(driver, button->tapPoint);
}

// Takes three frames: one each for finger down and finger up, and one more for the game to
// respond.
void TapAt(Driver& driver, Vec2 pixel) {
    driver.Touch(TouchPhase::Began, pixel);
    driver.Touch(TouchPhase::Ended, pixel);
    driver.StepFrames();
}

// Order is preference: the first query that can be tapped is tapped, and the rest are left alone.
bool TapFirstOf(Driver& driver, std::span<const char* const> queries) {
    for (const char* query : queries) {
        if (!CanTap(query)) continue;
        Tap(driver, query);
        return true;
    }
    return false;
}

}  // namespace tandix
