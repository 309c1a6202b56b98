/*
 * Draws one cell of the level map and passes taps on to the map. BuildLayout makes the parts once;
 * Setup then fits them to a level, and does so again each time the scrolling list reuses the cell.
 */
#include "ui/level_map/LevelMapItem.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/level_map/LevelMapUI.h"

namespace tandix {
namespace {

constexpr Color UnlockedColor = Color::Hex(0x8CB042);
constexpr Color LockedColor = Color::Hex(0x3A3A3A);
constexpr Color SpecialColor = Color::Hex(0x7E4DA4);
constexpr int SpecialEvery = 13;
// Shades of grey only, so that the tint set in Setup gives the plate its colour.
constexpr Swatch Untinted{Color::White(), Color::Hex(0xE8E8E8), Color::Hex(0xA0A0A0), Color::Hex(0x505050)};

}  // namespace

void LevelMapItem::BuildLayout() {
    const Ui number = Label(Theme::Heading).SingleLine().Bind(_levelText);
    Add(Panel(Untinted.Plate(40, 12), {number}).Padding({8, 8, 8, 16}).Fill().Bind(_plate));
    Add(Picture().Size(64).Pin(Anchor::TopRight, -12, -8).Bind(_mark));
    Add(Picture().Size(44).Bind(_arrow));
    SetOnTap({this, &LevelMapItem::OnLevelMapItemButtonClicked});
}

// Every property is set in both directions, since a reused cell still carries the look of its
// previous level. The index counts from 0: index 12 is level 13, purple while locked.
void LevelMapItem::Setup(int index) {
    _level = index + 1;
    const int playerLevel = Controllers().UserController->GetUserLevel();
    const bool isLocked = _level > playerLevel;
    const bool isCurrent = _level == playerLevel;

    _levelText->SetText(_level);
    _plate->SetTint(!isLocked ? UnlockedColor : _level % SpecialEvery == 0 ? SpecialColor : LockedColor);
    _plate->SetIdle(isCurrent ? Idle::Pulse : Idle::None);
    _mark->SetImage(isLocked ? Icon::Lock : isCurrent ? Icon::Star : Icon::CheckGreen);
    SetInteractable(!isLocked);
    ArrangeArrow();
}

// The rows are five long and snake downwards.
void LevelMapItem::ArrangeArrow() {
    constexpr float Reach = 22;
    const auto point = [this](const char* icon, Vec2 side) {
        _arrow->SetImage(icon);
        _arrow->SetAnchor(side, Anchor::Center, (side - Anchor::Center) * 2.0f * Reach);
    };
    // The last level has no next one to point at.
    _arrow->SetVisible(_level != LevelMapUI::LevelCount);
    // Row ends must be tested first. Levels 1 to 4 point right, 5 down, 6 to 9 left, 10 down, and
    // 11 starts over.
    if (_level % 5 == 0) {
        point(Icon::ArrowDown, Anchor::Bottom);
    } else if (_level % 10 < 5) {
        point(Icon::ArrowRight, Anchor::Right);
    } else {
        point(Icon::ArrowLeft, Anchor::Left);
    }
}

void LevelMapItem::OnLevelMapItemButtonClicked() {
    // The cell must sit somewhere below a LevelMapUI.
    GetNode().FindInParents<LevelMapUI>()->OnLevelMapItemButtonClicked(_level);
}

}  // namespace tandix
