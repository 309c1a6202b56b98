#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class PanelWidget;

/// The slots that fill with the hammers collected for the bonus. Freeze it before raising the player's count, and the
/// arriving hammer redraws it.
class BonusBarUI : public Widget {
public:
    void PrepareBonusBarUI() { DrawSlots(); }
    void SetBonusBarFreezeStatus(bool freezeStatus) { _bonusBarFreezed = freezeStatus; }
    /// Flies a hammer from the middle of the screen to the slot that the player's count points at.
    void CollectBonus();

private:
    void BuildLayout() override;
    void DrawSlots();
    Task CollectBonusEnumerator(int slot);

    std::vector<Handle<Widget>> _hammerImageList;
    std::vector<Handle<PanelWidget>> _hammerBorderImageList;
    bool _bonusBarFreezed = false;
};

}  // namespace tandix
