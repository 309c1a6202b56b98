#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

struct ItemRewards;

/// The speech bubble that lists what a chest holds beside the chest, or says a sentence about what it points at. It
/// goes at the next touch anywhere. Place one over the whole screen (`.Cover()`); it takes no touches itself.
class RewardBubble : public Widget {
public:
    /// `at` is a canvas point: the chest's centre.
    void Show(const ItemRewards& rewards, Vec2 at, bool showOnTop, bool showOnLeft);
    void ShowMessage(std::string_view message, Vec2 at, bool showOnTop, bool showOnLeft);
    void Hide();
    bool IsShowing() const { return _isShowing; }

    // The bubble's place beside what it describes, in units.
    static constexpr float TopOffset = 110, BottomOffset = -120, LeftOffset = -92, RightOffset = 96;
    static constexpr float MinimumWidth = 380;
    // The pointer keeps this far in from the bubble's sides and stands this far out from its edge, in units.
    static constexpr float ArrowInset = 56, ArrowReach = 14;

private:
    void BuildLayout() override;
    void OnUpdate() override;
    void Place(Vec2 at, bool showOnTop, bool showOnLeft);

    Handle<Widget> _bubble, _rows;
    Handle<class LabelWidget> _arrow;
    Tween _show;
    bool _isShowing = false;
    int64_t _shownInFrame = 0;
};

// The pass's names for its two bubbles, which the rotating events' reward items share.
using BattlePassChestRewardInfoItem = RewardBubble;
using BattlePassTextMessageInfoItem = RewardBubble;

}  // namespace tandix
