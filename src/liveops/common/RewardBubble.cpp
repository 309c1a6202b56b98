#include "liveops/common/RewardBubble.h"

#include "economy/rewards/ItemRewards.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"

#include <algorithm>

namespace tandix {
namespace {

// A reward tile as the bubble shows it, once the row is scaled down.
constexpr float TileSize = 96;

}  // namespace

void RewardBubble::BuildLayout() {
    SetBlocksInput(false);
    PanelStyle background = Theme::BubblePanel;
    background.padding = {0, 0};
    Add(Stack({Panel(background).NoInput().Bind(_background), Stack({Column().Bind(_rows)}).Bind(_rowHolder)})
            .Pin(Anchor::Center)
            .Hidden()
            .NoInput()
            .Bind(_bubble));
    // The pointer at a corner of the bubble, towards what it describes: a cream triangle as the bubble is.
    Add(Label("▼", Theme::Small.Sized(64)).Colored(Color::Hex(0xFFF3DA)).Pin(Anchor::Center).Hidden().Bind(_arrow));
}

void RewardBubble::Show(const ItemRewards& rewards, Vec2 at, bool showOnTop, bool showOnLeft) {
    _show.Kill(true);
    _rows->Clear();
    _rows->Add(RewardRow(EventRewardEntries(rewards), TileSize / RowScale, 4));
    _rowHolder->SetScale(RowScale);
    _bubble->SetVisible(true);
    const Vec2 row = _rows->GetSize();
    const float width = std::max(MinimumWidth, row.x);
    Place(at, showOnTop, showOnLeft, {RowWidthFactor * RowScale * width, RowHeightFactor * RowScale * row.y});
}

void RewardBubble::ShowMessage(std::string_view message, Vec2 at, bool showOnTop, bool showOnLeft) {
    _show.Kill(true);
    Hide();
    _rows->Clear();
    _rows->Add(Label(message, Theme::Strong.Sized(40)).MaxWidth(560));
    _rowHolder->SetScale(1);
    _bubble->SetVisible(true);
    const Vec2 text = _rows->GetSize();
    const float width = std::max(MinimumWidth, text.x);
    Place(at, showOnTop, showOnLeft, {TextWidthFactor * width, TextHeightFactor * text.y});
}

void RewardBubble::Place(Vec2 at, bool showOnTop, bool showOnLeft, Vec2 background) {
    _background->SetSize(background);
    const float half = background.x / 2;
    const Vec2 side{showOnLeft ? half + LeftOffset : -half + RightOffset, 0};
    // The bubble grows from its edge at the pointer: that edge stands at the offset above or below the point.
    const Vec2 lift{0, showOnTop ? TopOffset + background.y / 2 : BottomOffset - background.y / 2};
    Vec2 place = at + side + lift;
    // Kept whole on the screen should the point lie too near its edge.
    const Box screen = CanvasBox();
    const float unclamped = place.x;
    place.x = std::clamp(place.x, screen.min.x + half + 10, screen.max.x - half - 10);
    _bubble->MoveTo(place);
    _bubble->SetScale(0);

    // At the near corner: below the bubble pointing down when it opens on top, else above it pointing up.
    float arrowX = showOnLeft ? place.x - half + ArrowInset : place.x + half - ArrowInset;
    if (place.x != unclamped) arrowX = std::clamp(at.x, place.x - half + ArrowInset, place.x + half - ArrowInset);
    const float arrowY = showOnTop ? place.y - background.y / 2 - ArrowReach : place.y + background.y / 2 + ArrowReach;
    _arrow->SetText(showOnTop ? "▼" : "▲");
    _arrow->SetVisible(true);
    _arrow->MoveTo({arrowX, arrowY});
    _arrow->SetScale(0);
    _show = NewSequence();
    _show.Insert(0, _bubble->GetNode().TweenScale(1, 0.32f).Ease(Ease::OutBack))
        .Insert(0, _arrow->GetNode().TweenScale(1, 0.32f).Ease(Ease::OutBack));
    _isShowing = true;
    _shownInFrame = Time::Frame();
}

Vec2 RewardBubble::PointerPosition() {
    return _arrow->CanvasPosition();
}

bool RewardBubble::IsPointerDown() const {
    return _arrow->Text() == "▼";
}

void RewardBubble::Hide() {
    _show.Kill();
    _bubble->SetVisible(false);
    _arrow->SetVisible(false);
    _isShowing = false;
}

void RewardBubble::HideAnimated() {
    if (!_isShowing) return;
    _show.Kill();
    _isShowing = false;
    _show = NewSequence();
    _show.Insert(0, _bubble->GetNode().TweenScale(0, 0.2f).Ease(Ease::InBack))
        .Insert(0, _arrow->GetNode().TweenScale(0, 0.2f).Ease(Ease::InBack))
        .InsertCallback(0.2f, [this] {
            _bubble->SetVisible(false);
            _arrow->SetVisible(false);
        });
}

void RewardBubble::OnUpdate() {
    if (!_isShowing || Time::Frame() == _shownInFrame) return;
    const std::optional<Touch> touch = Input::GetTouch();
    if (!touch || touch->phase != TouchPhase::Began) return;
    if (_hidesAnimatedAtTouch) return HideAnimated();
    Hide();
}

}  // namespace tandix
