#include "liveops/common/RewardBubble.h"

#include "economy/rewards/ItemRewards.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace tandix {

void RewardBubble::BuildLayout() {
    SetBlocksInput(false);
    Add(Panel(Theme::BubblePanel, {Column().Bind(_rows)})
            .MinSize(MinimumWidth, 0)
            .Pin(Anchor::Center)
            .Hidden()
            .NoInput()
            .Bind(_bubble));
    // The pointer at the bubble's edge, under what it describes: a cream triangle outlined as the bubble is.
    Add(Label("▼", Theme::Small.Sized(64)).Colored(Color::Hex(0xFFF3DA)).Pin(Anchor::Center).Hidden().Bind(_arrow));
}

void RewardBubble::Show(const ItemRewards& rewards, Vec2 at, bool showOnTop, bool showOnLeft) {
    _show.Kill(true);
    _rows->Clear();
    const RewardEntries entries = EventRewardEntries(rewards);
    _rows->Add(RewardRow(entries, 96, 4));
    Place(at, showOnTop, showOnLeft);
}

void RewardBubble::ShowMessage(std::string_view message, Vec2 at, bool showOnTop, bool showOnLeft) {
    _show.Kill(true);
    _rows->Clear();
    _rows->Add(Label(message, Theme::Strong.Sized(40)).MaxWidth(560));
    Place(at, showOnTop, showOnLeft);
}

void RewardBubble::Place(Vec2 at, bool showOnTop, bool showOnLeft) {
    _bubble->SetVisible(true);
    const Vec2 size = _bubble->GetSize();
    const float half = size.x / 2;
    const Vec2 side{showOnLeft ? LeftOffset - half + 60 : RightOffset + half - 60, 0};
    const float lift = showOnTop ? TopOffset + size.y / 2 : BottomOffset - size.y / 2;
    // Kept whole on the screen, whichever side it opens to.
    Vec2 place = at + side + Vec2(0, lift);
    const Box screen = CanvasBox();
    place.x = std::clamp(place.x, screen.min.x + half + 10, screen.max.x - half - 10);
    _bubble->MoveTo(place);
    _bubble->SetScale(0);
    _show = _bubble->TweenScale(1, 0.32f).Ease(Ease::OutBack);
    // Below the bubble pointing down when it opens on top, else above it pointing up; as near the point as the
    // bubble's rounded corners allow.
    const float arrowX = std::clamp(at.x, place.x - half + ArrowInset, place.x + half - ArrowInset);
    const float arrowY = showOnTop ? place.y - size.y / 2 - ArrowReach : place.y + size.y / 2 + ArrowReach;
    _arrow->SetText(showOnTop ? "▼" : "▲");
    _arrow->SetVisible(true);
    _arrow->MoveTo({arrowX, arrowY});
    _arrow->SetScale(0);
    _arrow->TweenScale(1, 0.32f).Ease(Ease::OutBack);
    _isShowing = true;
    _shownInFrame = Time::Frame();
}

void RewardBubble::Hide() {
    _show.Kill();
    _bubble->SetVisible(false);
    _arrow->SetVisible(false);
    _isShowing = false;
}

void RewardBubble::OnUpdate() {
    if (!_isShowing || Time::Frame() == _shownInFrame) return;
    const std::optional<Touch> touch = Input::GetTouch();
    if (touch && touch->phase == TouchPhase::Began) Hide();
}

}  // namespace tandix
