#include "liveops/streak/StreakEventProgressPopup.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ControllerManager.h"
#include "core/events/EventSystemController.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/EventMilestone.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "liveops/streak/StreakEventController.h"
#include "liveops/streak/TowerScenery.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {
namespace {

enum class NodeStatus { OFF, ONGOING, FINISHED };

constexpr float StepSize = 90;
// The wins-left marker stands left of the climb, its dashed line ending at the step's edge.
constexpr float IndicatorReach = StepSize / 2 + IndicatorController::Width / 2;
// More steps than this under one platform are not drawn; the marker still counts every win.
constexpr int MostStepsDrawn = 40;

Ui Step(Handle<Widget>& handle) {
    return Picture(Icon::StarEmpty).Size(StepSize).Bind(handle);
}

void ArrangeStep(Widget& step, NodeStatus status) {
    auto& picture = static_cast<PictureWidget&>(step);
    picture.SetImage(status == NodeStatus::OFF ? Icon::StarEmpty : Icon::Star);
    picture.SetTint(status == NodeStatus::ONGOING ? Color::Hex(0xFFD34D) : Color::White());
    picture.SetScale(status == NodeStatus::ONGOING ? 1.15f : 1.0f);
}

bool IsOwed(const std::vector<EventMilestone>* unclaimed, int number) {
    return unclaimed &&
           std::ranges::any_of(*unclaimed, [number](const EventMilestone& m) { return m.number == number; });
}

}  // namespace

// The platform

SEPlatformController::SEPlatformController(const EventMilestone& milestone, bool isTop, RewardBubble* bubble,
                                           Callback<SEPlatformController&> onClaim)
    : _milestone(std::make_unique<EventMilestone>(milestone)),
      _isTop(isTop),
      _bubble(bubble),
      _onClaim(std::move(onClaim)) {}

const EventMilestone& SEPlatformController::Milestone() const {
    return *_milestone;
}

void SEPlatformController::BuildLayout() {
    const UiList parts = {
        Badge(std::to_string(_milestone->number), _isTop ? Theme::Pink : Theme::Blue).At(Anchor::Left, 60, 30),
        View<EventRewardItems>(_bubble, _isTop ? 170 : 140).At(Anchor::Center, 0, 60).Bind(_rewardItem),
        Button("Claim")
            .Compact()
            .Shine()
            .Named(fmt::format("claim-{}", _milestone->number))
            .Hidden()
            .At(Anchor::Right, -40, 40)
            .OnTap(this,
                   [this] {
                       PlayButtonClick();
                       _onClaim(*this);
                   })
            .Bind(_claimBtn),
    };
    Add(Stack(parts).Size(_isTop ? 760 : 680, _isTop ? 320 : 260));
}

void SEPlatformController::Draw(Painter& painter) {
    const Vec2 half = GetSize() / 2.0f;
    const Color top = _isUnlocked ? Color::Hex(0x9BEA3A) : Color::Hex(0xB9B2E0);
    const Color side = _isUnlocked ? Color::Hex(0x2A8A14) : Color::Hex(0x5B4FA8);
    // A floating island: a rounded top over a rocky underside.
    painter.FillPolygon(std::vector<Vec2>{{-half.x + 40, -half.y + 110},
                                          {half.x - 40, -half.y + 110},
                                          {half.x * 0.35f, -half.y},
                                          {-half.x * 0.35f, -half.y}},
                        side);
    painter.DrawPanel({{-half.x, -half.y + 90}, {half.x, -half.y + 170}}, PanelStyle::Flat(Gradient{top, side}, 40));
}

void SEPlatformController::ArrangeUI(bool isReached, bool isClaimed, bool isOwed, Handle<ScrollWidget> towerScroll) {
    _towerScroll = std::move(towerScroll);
    _isUnlocked = isReached;
    _rewardItem->InitializeEventRewardItem(_milestone->GetItemRewards(), isReached);
    _rewardItem->SetClaimed(isClaimed);
    _claimBtn->SetVisible(isReached && isOwed && !isClaimed);
}

bool SEPlatformController::IsItemCloseToBottomBorder() const {
    if (!_towerScroll) return false;
    auto& self = const_cast<SEPlatformController&>(*this);
    const Box view = _towerScroll->CanvasBox();
    const float y = self.CanvasPosition().y;
    return std::abs(view.max.y - y) > std::abs(y - view.min.y);
}

void SEPlatformController::RewardClaimed() {
    _claimBtn->SetVisible(false);
    _rewardItem->SetClaimed(true);
}

// The wins-left marker

void IndicatorController::BuildLayout() {
    SetBlocksInput(false);
    Add(Stack({Badge("", Theme::Green).Size(Height, Height).At(Anchor::Left, 0, 0).Bind(_indicator)})
            .Size(Width, Height));
}

void IndicatorController::ArrangeUI(int left, bool onGoing) {
    _indicator->SetText(std::to_string(left));
    _indicator->SetSwatch(onGoing ? Theme::Orange : Theme::Green);
    _dashColor = onGoing ? Color::Hex(0xFFB23F) : Color::Hex(0x7BE35A);
}

void IndicatorController::Draw(Painter& painter) {
    // Dashes from the marker's edge to the step.
    const float from = -Width / 2 + Height + 8, to = Width / 2;
    for (float x = from; x < to; x += 30) {
        painter.DrawLine({x, 0}, {std::min(x + 18, to), 0}, 10, Color::Hex(0x000000, 0.25f));
        painter.DrawLine({x, 2}, {std::min(x + 18, to), 2}, 8, _dashColor);
    }
}

// The tower

CyclicEventControllerBase& StreakEventProgressPopup::GetEventSpecificController() const {
    return *Controllers().StreakEventController;
}

StreakEventController& StreakEventProgressPopup::Event() const {
    return *Controllers().StreakEventController;
}

const char* StreakEventProgressPopup::DefaultInfo() const {
    return "Win levels in a row to climb the tower. Every platform you reach gives a reward to claim here. A lost or "
           "abandoned level sends the streak back to the start of its platform.";
}

void StreakEventProgressPopup::Init(Widget& scene) {
    StreakEventController& event = Event();
    for (const StreakEventMilestone& milestone : event.GetMilestones())
        _towerData.push_back(milestone.streakRequiredToReach);
    _currentPlatformIndex = event.GetMilestoneLevel();
    _currentStreak = event.GetStreakNumber();

    Handle<Widget> content;
    const UiList hint = {Picture(StyledPicture(event, "progress", "mascot", "🚀")).Size(110),
                         Label(Theme::Strong).Bind(_description).Grow()};
    scene.Add(Stack({
                        View<TowerScenery>(StyledColor(event, "progress", "sky", Color::Hex(0x1B1462)),
                                           StyledColor(event, "progress", "glow", Color::Hex(0x6A3CC8)))
                            .Cover(),
                        Scroll({Column().Gap(8).Padding({0, 260, 0, 240}).Bind(content)})
                            .Fill()
                            .Named("tower")
                            .Bind(_towerScroll),
                        Card({Row(hint).Gap(20)}).Width(940).At(Anchor::Bottom, 0, 60),
                    })
                  .Fill());
    BuildTower(*content);

    const std::vector<EventMilestone>* unclaimed = event.GetUnclaimedRewards();
    const int c = _currentPlatformIndex;
    for (size_t i = 0; i < _towerSections.size(); ++i) {
        const bool reached = static_cast<int>(i) < c;
        const bool owed = IsOwed(unclaimed, static_cast<int>(i) + 1);
        _towerSections[i]->ArrangeUI(reached, reached && !owed, owed, _towerScroll);
        for (const Handle<Widget>& step : _towerNodes[i])
            ArrangeStep(*step, reached ? NodeStatus::FINISHED : NodeStatus::OFF);
    }
    const int s = _currentStreak;
    // Wins still needed, from the milestone itself: its column may be drawn shorter.
    const int left = c < static_cast<int>(_towerData.size()) ? std::max(0, _towerData[c] - s) : 0;
    if (c < static_cast<int>(_towerNodes.size())) {
        const auto& steps = _towerNodes[c];
        for (int k = 0; k < std::min<int>(s, steps.size()); ++k) ArrangeStep(*steps[k], NodeStatus::ONGOING);
        _description->SetText(left == 1 ? "1 more win to the next platform!"
                                        : fmt::format("{} more wins in a row to the next platform!", left));
    } else {
        _description->SetText(GetFinalDescription());
    }

    const Vector2DTO last = event.GetNimbosLastKnownLocation();
    if (c < static_cast<int>(_towerNodes.size())) {
        Widget& end = PlaceOf(c, s);
        end.Add(View<IndicatorController>()
                    .NoInput()
                    .Pin(Anchor::Center)
                    .Offset(-IndicatorReach, 0)
                    .Alpha(0)
                    .Bind(_indicator));
        _indicator->ArrangeUI(left, s > 0);
        Run(AlignIndicatorWithTowerProgress(PlaceOf(last.x, last.y), end));
    }
    Run(AlignNimboWithTowerProgress(PlaceOf(last.x, last.y), PlaceOf(c, s), c, s));
}

Task StreakEventProgressPopup::AlignIndicatorWithTowerProgress(Handle<Widget> from, Handle<Widget> to) {
    co_await NextFrame();
    Handle<IndicatorController> indicator = _indicator;
    if (!from || !to || !indicator) co_return;
    co_await NextFrame();
    indicator->SetAlpha(1);
    if (from == to) co_return;
    const Vec3 home = indicator->GetNode().LocalPosition();
    indicator->SetOffset(Vec2(indicator->OffsetTo(*from)) + Vec2(-IndicatorReach, 0));
    co_await indicator->TweenLocalMove(home, 2.0f).Ease(Ease::InOutQuad);
}

void StreakEventProgressPopup::BuildTower(Widget& content) {
    StreakEventController& event = Event();
    const int count = static_cast<int>(_towerData.size());
    _towerSections.assign(count, {});
    _towerNodes.assign(count, {});
    const Callback<SEPlatformController&> onClaim{this, &StreakEventProgressPopup::OnChestClaimClicked};
    // From the top down, then the lists are read from the bottom up.
    for (int i = count - 1; i >= 0; --i) {
        const EventMilestone* milestone = event.GetMilestoneForProgressLevel(i + 1);
        const EventMilestone shown = milestone ? *milestone : EventMilestone{.number = i + 1};
        content.Add(View<SEPlatformController>(shown, i == count - 1, &Bubble(), onClaim)
                        .Named(fmt::format("platform-{}", i + 1))
                        .Bind(_towerSections[i]));
        std::vector<Handle<Widget>> steps(std::clamp(_towerData[i], 0, MostStepsDrawn));
        for (size_t k = steps.size(); k-- > 0;) content.Add(Step(steps[k]));
        _towerNodes[i] = std::move(steps);
    }
    content.Add(Stack({Picture(Icon::Flame).Size(130).At(Anchor::Bottom, 0, -30), Picture("🛸").Size(260)})
                    .Size(520, 260)
                    .Bind(_towerBaseInst));
}

Widget& StreakEventProgressPopup::PlaceOf(int milestones, int streak) const {
    const int platforms = static_cast<int>(_towerSections.size());
    milestones = std::clamp(milestones, 0, platforms);
    if (milestones < platforms && streak > 0) {
        const auto& steps = _towerNodes[milestones];
        if (!steps.empty()) return *steps[std::min<size_t>(streak, steps.size()) - 1];
    }
    if (milestones == 0) return *_towerBaseInst;
    return *_towerSections[milestones - 1];
}

Task StreakEventProgressPopup::AlignNimboWithTowerProgress(Handle<Widget> from, Handle<Widget> to, int completeSection,
                                                           int streak) {
    co_await NextFrame();
    if (!from || !to) co_return;
    Handle<Widget> mascot = to->Add(
        Picture(StyledPicture(Event(), "progress", "climber", "🐻")).Size(150).Pin(Anchor::Center).Offset(0, 80));
    _towerScroll->ScrollTo(*from, 0);
    co_await NextFrame();
    const bool moves = from != to;
    if (moves) {
        const Vec3 home = mascot->GetNode().LocalPosition();
        mascot->SetOffset(Vec2(mascot->OffsetTo(*from)) + Vec2(0, 80));
        _towerScroll->ScrollTo(*to, 2.0f);
        co_await mascot->TweenLocalMove(home, 2.0f).Ease(Ease::InOutQuad);
        Event().SetNimbosLocation(completeSection, streak);
    }
}

void StreakEventProgressPopup::OnChestClaimClicked(SEPlatformController& platform) {
    _claimInProgress = platform;
    ShowRewardPanel(platform.Milestone(), true);
}

void StreakEventProgressPopup::OnRewardsClaimed(const EventMilestone& /*milestone*/) {
    Controllers().EventSystemController->SendEvent(StreaksUpdatedEvent());
    if (_claimInProgress) _claimInProgress->RewardClaimed();
}

}  // namespace tandix
