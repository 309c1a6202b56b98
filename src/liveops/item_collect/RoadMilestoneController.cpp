/*
 * Builds, paints and updates the pieces of a road: a plain starting stretch and one section per
 * milestone. BuildLayout creates the faces of a section up front and binds them to handles, and
 * ArrangeUI then picks the one to show from the claimed and owed flags. A tap on the claim button
 * only hands the section to the callback; the face changes when RewardClaimed is called. Both
 * update methods go through the bound handles, so the layout has to be built first.
 */
#include "liveops/item_collect/RoadMilestoneController.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/catalogue/PairController.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

constexpr float RoadY = -150;  // the middle of the asphalt, from the section's middle
constexpr float RoadHalfWidth = 70;

Box Span(Vec2 min, Vec2 max) {
    return {min, max};
}

// `size` holds half extents: both callers pass GetSize() / 2. A width of 560 gives 280, and the
// extra 12 makes the asphalt run from -292 to 292.
void DrawRoad(Painter& painter, Vec2 size) {
    // A little wider than the section, so that neighbours meet without a seam.
    const Vec2 half{size.x + 12, size.y};
    // Verge, asphalt and the dashes down the middle.
    painter.FillBox(Span({-half.x, RoadY - RoadHalfWidth - 24}, {half.x, RoadY + RoadHalfWidth + 24}),
                    Color::Hex(0x6E4A2A));
    painter.FillBox(Span({-half.x, RoadY - RoadHalfWidth}, {half.x, RoadY + RoadHalfWidth}),
                    Gradient{0x5B5F78, 0x454860});
    for (float x = -half.x + 30; x < half.x - 30; x += 130) {
        painter.FillBox(Span({x, RoadY - 7}, {x + 70, RoadY + 7}), Color::Hex(0xFFE27A));
    }
}

}  // namespace

void RoadStartPiece::BuildLayout() {
    // The stop lies 40 above the middle of the asphalt, the same height as the stops of the
    // sections, so the mascot stays level from piece to piece.
    const UiList parts = {
        Picture(_flag).Size(180).At(Anchor::Center, -40, RoadY + 190),
        Stack().Size(10, 10).At(Anchor::Center, 40, RoadY + 40).NoInput().Bind(_stop),
    };
    Add(Stack(parts).Size(Width, 1000));
}

void RoadStartPiece::Draw(Painter& painter) {
    DrawRoad(painter, GetSize() / 2.0f);
}

// The milestone is copied, while the bubble is kept as a raw pointer that BuildLayout later passes
// to both reward views.
RoadMilestoneController::RoadMilestoneController(const ItemCollectEventMilestone& milestone, bool isLast,
                                                 RewardBubble* bubble, Callback<RoadMilestoneController&> onClaim)
    : _milestone(milestone), _isLast(isLast), _bubble(bubble), _onClaim(std::move(onClaim)) {}

void RoadMilestoneController::BuildLayout() {
    const Image item = Controllers().PairController->GetPairMatchItemIconByType(_milestone.itemRequired);
    const UiList board = {
        Panel(PanelStyle::Flat(Theme::Cream.base, 120), {View<EventRewardItems>(_bubble, 150).Bind(_roadReward)})
            .Size(230, 230),
    };
    const UiList circle = {
        Rays(420).NoInput(),
        Panel(Theme::Yellow.Plate(999, 10), {View<EventRewardItems>(_bubble, 160).Bind(_circleReward)}).Size(250, 250),
    };
    // Board, circle and check share one spot of 250 by 250. The last two start hidden, and the
    // number badge stays over whichever shows.
    const UiList flag = {
        Stack(board).Bind(_roadView),
        Stack(circle).Hidden().Bind(_circleView),
        Panel(Theme::Green.Plate(999, 10), {Picture(Icon::Check).Size(140)}).Size(230, 230).Hidden().Bind(_check),
        Badge(std::to_string(_milestone.number), Theme::Blue).At(Anchor::TopLeft, -10, 10),
    };
    const UiList unreached = {
        Row({Picture(item).Size(96), Label(Theme::Amount).Bind(_remaining)}).Gap(8).At(Anchor::Center, 0, 30),
        ProgressBar(0, Theme::Green).Size(380, 44).At(Anchor::Center, 0, -50).Bind(_bar),
    };
    // The empty 10 by 10 stacks only mark positions: with a Width of 560 the stops lie at x -130
    // and 220, the edges at -280 and 280. The camp starts at alpha 0 and is bound on the last
    // section alone, so Camp() has nothing to return on the others.
    const UiList parts = {
        Stack(flag).Size(250, 250).At(Anchor::Top, 0, -110),
        Stack(unreached).Fill().NoInput().Bind(_unreached),
        Button("Claim")
            .Compact()
            .Shine()
            .Named(fmt::format("claim-{}", _milestone.number))
            .Hidden()
            .At(Anchor::Center, 0, 10)
            .OnTap(this, &RoadMilestoneController::OnClaimBtnPressed)
            .Bind(_claimButton),
        Stack().Size(10, 10).At(Anchor::Center, -Width / 2 + 150, RoadY + 40).NoInput().Bind(_stopOnSection),
        Stack().Size(10, 10).At(Anchor::Center, Width / 2 - 60, RoadY + 40).NoInput().Bind(_stop),
        Stack().Size(10, 10).At(Anchor::Center, -Width / 2, RoadY).NoInput().Bind(_leftEdge),
        Stack().Size(10, 10).At(Anchor::Center, Width / 2, RoadY).NoInput().Bind(_rightEdge),
        _isLast ? Picture("🏕️").Size(220).At(Anchor::BottomRight, -20, 120).Alpha(0).Bind(_camp) : Ui(),
    };
    Add(Stack(parts).Size(Width, 1000));
}

void RoadMilestoneController::OnClaimBtnPressed() {
    _onClaim(*this);
}

void RoadMilestoneController::Draw(Painter& painter) {
    const Vec2 half = GetSize() / 2.0f;
    DrawRoad(painter, half);
    // The flag post from the road up to the reward.
    painter.FillBox(Span({-8, RoadY + RoadHalfWidth}, {8, half.y - 350}), Color::Hex(0x8A5A2B));
}

void RoadMilestoneController::ArrangeUI(float progress, bool claimed, bool owed, int itemsCollectedTowardsMilestone) {
    // Only a milestone that is owed is reached here: items carried past a requirement fill the bar, not the flag.
    const bool reached = claimed || owed;
    _claimed = claimed;
    _roadView->SetVisible(!reached);
    _unreached->SetVisible(!reached);
    // Claimed wins over owed: with both true, the check shows without the circle or the button.
    _circleView->SetVisible(owed && !claimed);
    _claimButton->SetVisible(owed && !claimed);
    _check->SetVisible(claimed);
    const ItemRewards rewards = _milestone.GetItemRewards();
    _roadReward->InitializeEventRewardItem(rewards, reached);
    _circleReward->InitializeEventRewardItem(rewards, reached);
    // A progress of 1.3 fills the bar just as 1 does, and 26 items towards a requirement of 20
    // leave a count of 0.
    _bar->SetValue(std::clamp(progress, 0.0f, 1.0f));
    // Items carried over beyond the requirement never make a negative count.
    _remaining->SetText(
        std::to_string(std::max(0, _milestone.collectionRequiredToReach - itemsCollectedTowardsMilestone)));
    _remaining->SetVisible(!claimed);
}

// Expects a section that ArrangeUI last showed as owed. The board and the bar are hidden by then,
// so only the circle and the button have to give way to the check.
void RoadMilestoneController::RewardClaimed() {
    _claimed = true;
    _claimButton->SetVisible(false);
    _circleView->SetVisible(false);
    _check->SetVisible(true);
    _roadReward->SetClaimed(true);
}

}  // namespace tandix
