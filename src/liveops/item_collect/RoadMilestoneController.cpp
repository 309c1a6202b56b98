#include "liveops/item_collect/RoadMilestoneController.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ControllerManager.h"
#include "gameplay/catalogue/PairController.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {
namespace {

constexpr float RoadY = -150;  // the middle of the asphalt, from the section's middle
constexpr float RoadHalfWidth = 70;

Box Span(Vec2 min, Vec2 max) {
    return {min, max};
}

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
    const UiList parts = {
        Picture(_flag).Size(180).At(Anchor::Center, -40, RoadY + 190),
        Stack().Size(10, 10).At(Anchor::Center, 40, RoadY + 40).NoInput().Bind(_stop),
    };
    Add(Stack(parts).Size(Width, 1000));
}

void RoadStartPiece::Draw(Painter& painter) {
    DrawRoad(painter, GetSize() / 2.0f);
}

RoadMilestoneController::RoadMilestoneController(const ItemCollectEventMilestone& milestone, bool isLast,
                                                 RewardBubble* bubble, Callback<RoadMilestoneController&> onClaim)
    : _milestone(milestone), _isLast(isLast), _bubble(bubble), _onClaim(std::move(onClaim)) {}

void RoadMilestoneController::BuildLayout() {
    const Image item = Controllers().PairController->GetPairMatchItemIconByType(_milestone.itemRequired);
    const UiList flag = {
        Panel(PanelStyle::Flat(Theme::Cream.base, 120), {View<EventRewardItems>(_bubble, 150).Bind(_reward)})
            .Size(230, 230),
        Picture(Icon::CheckGreen).Size(120).At(Anchor::TopRight, 20, 20).Hidden().Bind(_check),
        Badge(std::to_string(_milestone.number), Theme::Blue).At(Anchor::TopLeft, -10, 10),
    };
    const UiList need = {
        Picture(item).Size(96),
        Label(Theme::Amount).Bind(_remaining),
    };
    const UiList parts = {
        Stack(flag).At(Anchor::Top, 0, -120),
        Row(need).Gap(8).At(Anchor::Center, 0, 30).Bind(_need),
        ProgressBar(0, Theme::Green).Size(380, 44).At(Anchor::Center, 0, -50).Bind(_bar),
        Button("Claim")
            .Compact()
            .Shine()
            .Named(fmt::format("claim-{}", _milestone.number))
            .Hidden()
            .At(Anchor::Center, 0, 30)
            .OnTap(this,
                   [this] {
                       PlayButtonClick();
                       _onClaim(*this);
                   })
            .Bind(_claimButton),
        Stack().Size(10, 10).At(Anchor::Center, -Width / 2 + 150, RoadY + 40).NoInput().Bind(_stopOnSection),
        Stack().Size(10, 10).At(Anchor::Center, Width / 2 - 60, RoadY + 40).NoInput().Bind(_stop),
        _isLast ? Picture("🏕️").Size(220).At(Anchor::BottomRight, -20, 120).Alpha(0).Bind(_camp) : Ui(),
    };
    Add(Stack(parts).Size(Width, 1000));
}

void RoadMilestoneController::Draw(Painter& painter) {
    const Vec2 half = GetSize() / 2.0f;
    DrawRoad(painter, half);
    // The flag post from the road up to the reward.
    painter.FillBox(Span({-8, RoadY + RoadHalfWidth}, {8, half.y - 350}), Color::Hex(0x8A5A2B));
}

void RoadMilestoneController::ArrangeUI(float progress, bool claimed, bool owed, int itemsCollectedTowardsMilestone) {
    _claimed = claimed;
    const bool reached = claimed || owed;
    _reward->InitializeEventRewardItem(_milestone.GetItemRewards(), reached);
    _reward->SetClaimed(claimed);
    _check->SetVisible(claimed);
    _bar->SetValue(reached ? 1 : std::clamp(progress, 0.0f, 1.0f));
    // Items carried over beyond the requirement never make a negative count.
    _remaining->SetText(
        std::to_string(std::max(0, _milestone.collectionRequiredToReach - itemsCollectedTowardsMilestone)));
    _need->SetVisible(!reached);
    _claimButton->SetVisible(owed && !claimed);
}

void RoadMilestoneController::RewardClaimed() {
    _claimed = true;
    _claimButton->SetVisible(false);
    _check->SetVisible(true);
    _reward->SetClaimed(true);
}

}  // namespace tandix
