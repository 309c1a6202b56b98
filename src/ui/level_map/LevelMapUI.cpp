/*
 * Puts a pooled, scrolling list of level cells into a panel and records the level the player taps.
 * The list creates its cells through addItem and fills them by index, so only a few exist at a
 * time.
 */
#include "ui/level_map/LevelMapUI.h"

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/events/EventManager.h"
#include "core/session/SessionDataController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/level_map/LevelMapItem.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

/// The map is 394 units tall in an area of 600, and grows with the area.
constexpr float HeightLeftFree = 600 - 394;

}  // namespace

void LevelMapUI::BuildLayout() {
    const ZundVerticalScrollRectPoolController::Options options{
        .addItem = [](Widget& list) { return list.Add(View<LevelMapItem>()); },
        .itemSize = {148, 156},
        .itemSpacing = {44, 44},
        .itemsPerRow = 5,
        .rowsAboveStart = 2,
        .snakes = true,
        .bottomPadding = 44,
    };
    FillParent();
    const Ui list = View<ZundVerticalScrollRectPoolController>(options).Cover({0, 6}).Bind(_levelScrollRect);
    Add(Panel(Theme::DarkPanel, {list}).Cover({30, HeightLeftFree - 30, 30, 30}));
    Add(Banner("Levels").At(Anchor::Top, 0, -20));
}

void LevelMapUI::OnStart() {
    // The list reads its own height in Setup, so it is started a frame later, once the layout has
    // had time to settle. Level 1 is index 0.
    AfterFrames(1, [this] { _levelScrollRect->Setup(Controllers().UserController->GetUserLevel() - 1, LevelCount); });
}

void LevelMapUI::OnLevelMapItemButtonClicked(int level) {
    PlayButtonClick();
    // Without a life the tap leads to the life popup and the selected level stays as it was.
    if (EventManager::DoFireIsLifeEmptyEvent()) {
        Popups().ShowLifePopup({.ShowLifePopupLocation = ShowLifePopupLocations::StartGame});
    } else {
        Controllers().SessionDataController->MapSelectedLevel = level;
    }
}

}  // namespace tandix
