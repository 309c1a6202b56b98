/*
 * Turns a position on a short track into a scroll position of the road, and shows the state of the
 * milestones along it. A tap or drag goes through SlideTo, which stores the value and then scrolls
 * the driven views; a caller that uses SetValue has to call SyncSliderPosition itself to move
 * them. InitSlider rebuilds the nodes and leaves the handle locked, with the marker following it,
 * until SyncingNimbopos(false) hands control to the player.
 */
#include "liveops/item_collect/RoadSliderController.h"

#include <algorithm>

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/ScrollWidget.h"

namespace tandix {
namespace {

constexpr float TrackY = -28;  // the strip of nodes, from the middle; the marker rides above it
constexpr float MarkerY = 38;
constexpr float HandleSize = 92;

}  // namespace

// A node

void RoadSliderNodeController::BuildLayout() {
    const float size = Size;
    const UiList parts = {
        Stack({Panel(Theme::Grey.Plate(999, 6)).Size(size, size),
               Label(std::to_string(_number), Theme::Amount.Sized(32)).SingleLine().Pin(Anchor::Center)})
            .Size(size, size)
            .Bind(_background),
        // Each mark covers the one under it whole, so a claimed node shows its check alone.
        Stack({Panel(Theme::Yellow.Plate(999, 6)).Size(size, size), Picture(Icon::Gift).Size(size * 0.7f)})
            .Size(size, size)
            .Hidden()
            .Bind(_completedMark),
        Stack({Panel(Theme::Green.Plate(999, 6)).Size(size, size), Picture(Icon::Check).Size(size * 0.75f)})
            .Size(size, size)
            .Hidden()
            .Bind(_claimedMark),
    };
    // The room is that of the enlarged final node, 60 * 1.3 = 78, for plain nodes too, so scaling
    // the discs in ArrangeUI needs no new layout.
    Add(Stack(parts).Size(size * finalNodeScale.x, size * finalNodeScale.y).NoInput());
}

void RoadSliderNodeController::ResetUI() {
    _completedMark->SetVisible(false);
    _claimedMark->SetVisible(false);
}

void RoadSliderNodeController::ArrangeUI(bool completed, bool claimed, bool final) {
    ResetUI();
    _completedMark->SetVisible(completed);
    _claimedMark->SetVisible(claimed);
    const Vec3 scale = final ? finalNodeScale : Vec3(1);
    for (Widget* part : {_background.Get(), _completedMark.Get(), _claimedMark.Get()})
        part->GetNode().SetLocalScale(scale);
}

// The strip

void RoadSliderController::BuildLayout() {
    MakeTappable();
    Add(Stack({
                  Stack()
                      .Size(_width, RoadSliderNodeController::Size * 1.4f)
                      .At(Anchor::Center, 0, TrackY)
                      .Bind(_nodeStrip),
                  Picture("🚙").Size(84).At(Anchor::Center, 0, MarkerY).NoInput().Bind(_marker),
              })
            .Size(_width, Height)
            .Bind(_frame));
    // The pictures face left, and the road runs right.
    _marker->GetNode().SetLocalScale(Vec3(-1, 1, 1));
}

// The strip grows by a node's share of its width, so that the end nodes keep clear of its ends, and the handle starts
// one node in: the road never shows its start piece alone.
void RoadSliderController::SetupSlider(int roadNodeNum) {
    // The node count is set before anything is placed, because NodeValue divides by it. A count of
    // zero or less leaves an empty strip at its base width.
    _nodes.assign(std::max(0, roadNodeNum), {});
    _nodeStrip->Clear();
    _width = _baseWidth;
    _minValue = 0;
    if (roadNodeNum > 0) {
        // Growth starts from _baseWidth, so repeated setups do not add up. A base of 600 with 5
        // nodes gives a width of 720 and a lowest value of 0.2.
        _width += _baseWidth / float(roadNodeNum);
        _minValue = 1 / float(roadNodeNum);
    }
    _nodeStrip->SetSize(Vec2(_width, _nodeStrip->GetSize().y));
    _frame->SetSize(Vec2(_width, Height));
    // Clamps the old value again, as the lowest value may have risen: a fresh slider at 0 moves to
    // 0.2 with 5 nodes.
    SetValue(_value);
}

void RoadSliderController::InitSlider(int number, int completion, const std::vector<bool>& claimList) {
    SetupSlider(number);
    for (int k = 0; k < number; ++k) {
        const bool isFinal = k == number - 1;
        // Needs the width from SetupSlider. At 720 the track runs from -300 to 300, and 5 nodes
        // stand at -240, -120, 0, 120 and 240.
        const float x = -TrackHalfWidth() + 2 * TrackHalfWidth() * NodeValue(k);
        _nodeStrip->Add(View<RoadSliderNodeController>(k + 1, isFinal).At(Anchor::Center, x, 0).Bind(_nodes[k]));
        // A claim list shorter than the road counts the remaining milestones as unclaimed.
        const bool claimed = k < static_cast<int>(claimList.size()) && claimList[k];
        _nodes[k]->ArrangeUI(completion >= k, claimed, isFinal);
    }
    SyncingNimbopos(true);
}

// Gives the middle of the node's equal share of the track: 0.1, 0.3, 0.5, 0.7 and 0.9 for 5 nodes.
// The minimum count of 1 avoids a division by zero before any setup.
float RoadSliderController::NodeValue(int index) const {
    const size_t count = std::max<size_t>(1, _nodes.size());
    return (float(index) + 0.5f) / float(count);
}

// Once `flag` is false, OnUpdate stops placing the marker, so it stays where the drive left it
// while the handle moves on.
void RoadSliderController::SyncingNimbopos(bool flag) {
    _following = flag;
    SetInteractable(!flag);
}

void RoadSliderController::RewardClaimed(int index) {
    // `index` counts from 0, though the labels count from 1. An index off the strip or an empty
    // handle is ignored.
    if (index < 0 || index >= static_cast<int>(_nodes.size()) || !_nodes[index]) return;
    _nodes[index]->ArrangeUI(true, true, _nodes[index]->IsFinal());
}

void RoadSliderController::SetValue(float value) {
    _value = std::clamp(value, _minValue, 1.0f);
}

float RoadSliderController::HandleX() const {
    // Stretches the range from _minValue to 1 over the whole track: with a minimum of 0.2, a value
    // of 0.6 lands in the middle. A single node makes the minimum 1, where the division would be
    // by zero.
    const float share = _minValue < 1 ? (_value - _minValue) / (1 - _minValue) : 0;
    return -TrackHalfWidth() + 2 * TrackHalfWidth() * share;
}

void RoadSliderController::SyncSliderPosition() {
    for (const Handle<ScrollWidget>& view : _driven) {
        if (view) view->ScrollTo(_value * view->MaxScrollPosition());
    }
}

// The inverse of HandleX. On a track from -300 to 300 with a minimum of 0.2, a touch at 150 has a
// share of 0.75 and gives 0.8; touches past the ends count as the ends.
void RoadSliderController::SlideTo(float localX) {
    if (_following) return;
    const float share = std::clamp((localX + TrackHalfWidth()) / (2 * TrackHalfWidth()), 0.0f, 1.0f);
    SetValue(_minValue + share * (1 - _minValue));
    SyncSliderPosition();
}

void RoadSliderController::HandleTap(Vec2 local) {
    SlideTo(local.x);
}

void RoadSliderController::HandleDrag(const Drag& drag) {
    // The handle jumps to the finger's position instead of adding up movements, so the canvas
    // position is first converted to local coordinates.
    if (drag.phase == Drag::Phase::Moved) SlideTo(CanvasToLocal(drag.position).x);
}

void RoadSliderController::OnUpdate() {
    if (_following && _marker) _marker->SetOffset(Vec2(HandleX(), MarkerY));
}

void RoadSliderController::Draw(Painter& painter) {
    // The groove runs 40 past the track at both ends, half a node plus 10, so a node of normal
    // size at the very end would still lie on it.
    const float half = TrackHalfWidth() + RoadSliderNodeController::Size / 2 + 10;
    painter.DrawPanel(Box::Around({0, TrackY}, {2 * half, 40}), PanelStyle::Flat(Color::Hex(0x2E2A5C, 0.85f), 999));
    painter.FillBox(Box::Around({0, TrackY}, {2 * TrackHalfWidth(), 8}), Color::Hex(0xFFE27A));
}

void RoadSliderController::DrawOver(Painter& painter) {
    // The handle: a frame round the stretch of road that the screen shows.
    PanelStyle frame = PanelStyle::Flat(Color::Clear(), 999);
    frame.border = 8;
    frame.borderColor = Color::White();
    frame.outline = 3;
    frame.outlineColor = Color::Hex(0x2E2A5C);
    // The clear fill leaves the node inside the frame visible.
    painter.DrawPanel(Box::Around({HandleX(), TrackY}, Vec2(HandleSize)), frame);
}

}  // namespace tandix
