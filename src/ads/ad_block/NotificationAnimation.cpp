/*
 * Builds the notice card and runs its slide in, wait and slide out, 3.7 seconds in all.
 */
#include "ads/ad_block/NotificationAnimation.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

// Its centre, from the right edge of the screen.
constexpr float ShownX = -110;
// The card is 196 wide, so from here its left side is still 62 beyond the screen edge.
constexpr float HiddenX = 160;
constexpr float SlideSeconds = 0.35f;
constexpr float StaySeconds = 3;

}  // namespace

void NotificationAnimation::BuildLayout() {
    SetAnchor(Anchor::Right, Anchor::Center, {0, 480});
    SetBlocksInput(false);
    Card(Theme::Blue, {Picture(Icon::NoAds).Size(120), Label("Ad\nblocked!", Theme::Blue.Text(32))})
        .Gap(4)
        .Padding({10, 16, 10, 26})
        .Width(196);
}

void NotificationAnimation::OnEnable() {
    SetOffset({HiddenX, 0});
    _sequence = NewSequence()
                    .Append(TweenLocalMove({ShownX, 0, 0}, SlideSeconds))
                    .AppendInterval(StaySeconds)
                    .Append(TweenLocalMove({HiddenX, 0, 0}, SlideSeconds));
    // Unscaled time keeps the notice moving while the game is paused. Hiding it at the end lets
    // the next showing enable it again.
    _sequence.Unscaled().OnComplete(this, [this] { SetVisible(false); });
}

}  // namespace tandix
