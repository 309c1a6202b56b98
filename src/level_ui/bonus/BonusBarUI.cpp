/*
 * Shows the collected hammers as a row of slots, filled up to the player's count. Changes to that
 * count redraw the row unless it is frozen; while it is, CollectBonus flies a hammer to its slot
 * and the landing lifts the freeze and redraws.
 */
#include "level_ui/bonus/BonusBarUI.h"

#include "core/ControllerManager.h"
#include "level_ui/bonus/BonusUI.h"
#include "level_ui/common/Flight.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr Color HammerCollectedColor = Color::Hex(0x0F0B02);
constexpr Color HammerUncollectedColor = HammerCollectedColor.WithAlpha(110.0f / 255);
constexpr float HammerSize = 100;

}  // namespace

void BonusBarUI::BuildLayout() {
    const Ui bar = Panel(Theme::Orange.Plate()).Horizontal().Gap(14);
    for (int i = 0; i < BonusUI::HammerCount; ++i) {
        // Both lists are filled in slot order, because DrawSlots and the flight index them by slot
        // number.
        const Ui hammer = Picture(Icon::Hammer).Size(HammerSize).Bind(_hammerImageList);
        bar.With(Panel(PanelStyle::Flat(Theme::White, 30), {hammer}).Size(120).Bind(_hammerBorderImageList));
    }
    DrawSlots();
    Controllers().UserController->OnCollectedBonusUpdated.Add(this, [this] {
        if (!_bonusBarFreezed) DrawSlots();
    });
}

void BonusBarUI::DrawSlots() {
    const int count = Controllers().UserController->GetCollectedBonusCount();
    for (int i = 0; i < BonusUI::HammerCount; ++i) {
        _hammerImageList[i]->SetVisible(i < count);
        _hammerBorderImageList[i]->SetTint(i < count ? HammerCollectedColor : HammerUncollectedColor);
    }
}

void BonusBarUI::CollectBonus() {
    const int count = Controllers().UserController->GetCollectedBonusCount();
    // A full bar has no slot to fly to, so the freeze is simply lifted. This test also keeps the
    // slot index below HammerCount, and the max below keeps it from going negative.
    if (count >= BonusUI::HammerCount) {
        _bonusBarFreezed = false;
    } else {
        Run(CollectBonusEnumerator(std::max(count, 0)));
    }
}

Task BonusBarUI::CollectBonusEnumerator(int slot) {
    co_await FixedStep();
    const Flight flight{.picture = Icon::Hammer,
                        .size = HammerSize / 1.25f,
                        .scalings = {{3.2f, 0.2f}, {1.25f, 0.8f}},
                        .shake = {0.06f, 0.18f}};
    co_await FlyInto(*_hammerBorderImageList[slot], *this, flight, {});
    // Waits for the landing, so the slot does not fill while the hammer is still in the air.
    // DrawSlots reads the count afresh, which picks up changes made during the flight.
    _bonusBarFreezed = false;
    DrawSlots();
}

}  // namespace tandix
