#pragma once

#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

struct ItemRewards;

/// The speech bubble that lists what a chest holds beside the chest, or says a sentence about what it points at. It
/// goes at the next touch anywhere. Place one over the whole screen (`.Cover()`); it takes no touches itself.
class RewardBubble : public Widget {
public:
    /// `at` is a canvas point: the chest's centre. `showOnLeft` puts the pointer at the bubble's left corner, so
    /// that the bubble reaches to the right of the point; otherwise it reaches to the left.
    void Show(const ItemRewards& rewards, Vec2 at, bool showOnTop, bool showOnLeft);
    void ShowMessage(std::string_view message, Vec2 at, bool showOnTop, bool showOnLeft);
    /// At once.
    void Hide();
    /// The bubble shrinks away in 0.2 s first.
    void HideAnimated();
    bool IsShowing() const { return _isShowing; }
    /// Where the bubble and its pointer stand on the canvas once it has grown in.
    Box BubbleBox() { return _background->CanvasBox(); }
    Vec2 PointerPosition();
    bool IsPointerDown() const;
    /// Whether the next touch sends it away with `HideAnimated` rather than at once.
    void SetHidesAnimatedAtTouch(bool animated) { _hidesAnimatedAtTouch = animated; }

    // The bubble's place beside what it describes, in units: its edge at the pointer above or below the point, and
    // how far its near side stands past the point.
    static constexpr float TopOffset = 110, BottomOffset = -120, LeftOffset = -92, RightOffset = 96;
    /// The narrowest a row of goods or a sentence is laid out.
    static constexpr float MinimumWidth = 380;
    /// A row of goods is drawn at this scale, and the bubble is this much larger than it.
    static constexpr float RowScale = 0.55f, RowWidthFactor = 1.14f, RowHeightFactor = 1.1f;
    /// A sentence is drawn at full size, and the bubble is this much larger than it.
    static constexpr float TextWidthFactor = 1.32f, TextHeightFactor = 1.4f;
    // The pointer keeps this far in from the bubble's sides and stands this far out from its edge, in units.
    static constexpr float ArrowInset = 56, ArrowReach = 14;

private:
    void BuildLayout() override;
    void OnUpdate() override;
    void Place(Vec2 at, bool showOnTop, bool showOnLeft, Vec2 background);

    Handle<Widget> _bubble, _background, _rowHolder, _rows;
    Handle<class LabelWidget> _arrow;
    Sequence _show;
    bool _isShowing = false;
    bool _hidesAnimatedAtTouch = false;
    int64_t _shownInFrame = 0;
};

// The pass's names for its two bubbles, which the rotating events' reward items share.
using BattlePassChestRewardInfoItem = RewardBubble;
using BattlePassTextMessageInfoItem = RewardBubble;

}  // namespace tandix
