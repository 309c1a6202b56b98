/*
 * Builds the sky tower as one scrolling column and moves a mascot and a wins-left marker from the
 * last stored place to the present streak. Init reads the requirements from the controller, lays
 * out the scene, fills the column, applies the progress and then hands the rewards to the
 * platforms; the later steps use handles bound by the earlier ones. PlaceOf turns milestones
 * passed and streak into a widget, which the scroll, the marker and the mascot all work from. A
 * claim goes from a platform's button through the popup to the reward panel, and its result comes
 * back to the same platform.
 */
#include "liveops/streak/StreakEventProgressPopup.h"

#include <fmt/core.h>
#include <algorithm>

#include "core/ControllerManager.h"
#include "core/events/EventSystemController.h"
#include "core/theme/Icon.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "liveops/streak/StreakEventController.h"
#include "liveops/streak/TowerScenery.h"
#include "liveops/style/UIStyleController.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "platform/ui/widgets/SliderWidget.h"
#include "player/network/wire/EventMilestone.h"

namespace tandix {
namespace {

using NodeStatus = SELevelNodeController::NodeStatus;

// RowOffset adds this same gap after each row it counts. If the two differed by 1, a row with ten
// rows above it would be scrolled to 10 units off.
constexpr float StepGap = 8;  // the column's spacing
// The wins-left marker stands left of the climb, its dashed line ending at the step's edge.
constexpr float IndicatorReach = SELevelNodeController::Size / 2 + IndicatorController::Width / 2;
// The mascot's anchor on a step or a platform: it stands over it.
constexpr float MascotAnchor = 80;
// Near the base the mascot is raised so that it stands on the pad: never less than this above the pad's foot.
constexpr float BaseClearance = 520;
// Shared by the scroll, the marker and the mascot, so that the view keeps pace with what it
// follows.
constexpr float MoveSeconds = 2;
// Above the top platform: the view shows a row this far down, so that the platform the climb heads for shows above it
// on every phone, clear of the bar.
constexpr float TopRoom = 700;
// The hint under the tower while a climb is under way; the marker counts the wins still needed.
constexpr const char* ClimbDescription = "Win levels in a row to climb the tower!";

// A null list means nothing is owed, so SetTowerProgress then shows the reached platforms as
// claimed.
bool IsOwed(const std::vector<EventMilestone>* unclaimed, int number) {
    return unclaimed &&
           std::ranges::any_of(*unclaimed, [number](const EventMilestone& m) { return m.number == number; });
}

}  // namespace

// The platform

void SEPlatformController::BuildLayout() {
    const UiList parts = {
        Badge("", _isTop ? Theme::Pink : Theme::Blue).At(Anchor::Left, 60, 30).Bind(_indexNum),
        View<EventRewardItems>(_bubble, _isTop ? 170 : 140).At(Anchor::Center, 0, 60).Bind(_rewardItem),
        Button("Claim")
            .Compact()
            .Shine()
            .Hidden()
            .At(Anchor::Right, -40, 40)
            .OnTap(this, &SEPlatformController::OnClaimPressed)
            .Bind(_claimBtn),
    };
    Add(Stack(parts).Size(_isTop ? 760 : 680, _isTop ? 320 : 260));
}

// Takes its colours from _isUnlocked, which ArrangeUI sets: green once the platform is reached,
// lilac before.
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
    // Drawn after the rock to cover its upper edge. On a platform 260 high the rock spans y -130
    // to -20 and this panel -40 to 40, an overlap of 20 that hides the seam.
    painter.DrawPanel({{-half.x, -half.y + 90}, {half.x, -half.y + 170}}, PanelStyle::Flat(Gradient{top, side}, 40));
}

void SEPlatformController::SetIndex(int index) {
    _indexNum->SetText(std::to_string(index));
}

// Keeps the scroll handle for IsItemCloseToBottomBorder, which answers false until one is given.
// The claim button shows only for a platform that is reached and still owed.
void SEPlatformController::ArrangeUI(bool isReached, bool isClaimed, Handle<ScrollWidget> towerScroll) {
    _towerScroll = std::move(towerScroll);
    _isUnlocked = isReached;
    _claimBtn->SetVisible(isReached && !isClaimed);
    _rewardItem->SetClaimed(isClaimed);
}

void SEPlatformController::SetItemRewards(const EventMilestone& milestone, bool isReached,
                                          Callback<const EventMilestone&, SEPlatformController&> onClickCallback) {
    // Kept as a copy because the caller's milestone is a local that ends with its loop pass, while
    // a press on the claim button needs it much later.
    _eventRewards = std::make_unique<EventMilestone>(milestone);
    _onClickCallback = std::move(onClickCallback);
    _claimBtn->SetWidgetName(fmt::format("claim-{}", milestone.number));
    _rewardItem->InitializeEventRewardItem(milestone.GetItemRewards(), isReached);
}

// The press opens the reward panel, which makes the claim; it makes no click of its own.
void SEPlatformController::OnClaimPressed() {
    if (_eventRewards) _onClickCallback(*_eventRewards, *this);
}

bool SEPlatformController::IsClaimed() const {
    return _rewardItem->IsClaimed();
}

// Canvas y grows upward, so min.y is the bottom edge. In a view from 0 to 1000, a platform at 300
// is 700 from the top and 300 from the bottom, giving true; the exact middle gives false.
bool SEPlatformController::IsItemCloseToBottomBorder() const {
    if (!_towerScroll) return false;
    auto& self = const_cast<SEPlatformController&>(*this);
    const Box view = _towerScroll->CanvasBox();
    const float y = self.CanvasPosition().y;
    return std::abs(view.max.y - y) > std::abs(y - view.min.y);
}

// Updates this platform in place. Running SetTowerProgress again instead would add a second
// mascot, and during a climb a second marker, to the tower.
void SEPlatformController::RewardClaimed() {
    _claimBtn->SetVisible(false);
    if (_eventRewards) _rewardItem->InitializeEventRewardItem(_eventRewards->GetItemRewards(), true);
    _rewardItem->SetClaimed(true);
}

// A step, and the base

void SELevelNodeController::BuildLayout() {
    Add(Picture(Icon::StarEmpty).Size(Size).Bind(_image));
}

// The empty star stands for OFF alone; ONGOING and FINISHED share the filled one and differ by
// tint and scale.
void SELevelNodeController::ArrangeUI(NodeStatus status) {
    _nodeStatus = status;
    _image->SetImage(status == NodeStatus::OFF ? Icon::StarEmpty : Icon::Star);
    _image->SetTint(status == NodeStatus::ONGOING ? Color::Hex(0xFFD34D) : Color::White());
    _image->SetScale(status == NodeStatus::ONGOING ? 1.15f : 1.0f);
}

void SETowerBaseController::BuildLayout() {
    Add(Stack({Picture(Icon::Flame).Size(150).At(Anchor::Bottom, 0, 10), Picture("🛸").Size(300).At(Anchor::Top, 0, 0)})
            .Size(520, Height));
}

// The wins-left marker

void IndicatorController::BuildLayout() {
    // The marker and its dashes lie over the scrolling column, so touches have to pass through
    // them.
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
    // With a width of 300 and a height of 90, dashes start at -52 and repeat every 30, the last
    // running from 128 to 146. The min keeps a dash from passing the step's edge at 150 if the
    // sizes change.
    for (float x = from; x < to; x += 30) {
        // The dark, wider line goes first so that the coloured one lies on it and leaves a shadow
        // below.
        painter.DrawLine({x, 0}, {std::min(x + 18, to), 0}, 10, Color::Hex(0x000000, 0.25f));
        painter.DrawLine({x, 2}, {std::min(x + 18, to), 2}, 8, _dashColor);
    }
}

// Scroll sync

void ScrollerSync::OnStart() {
    // A scroller assigned before the start is kept; otherwise the one on this node is used.
    if (!mainScroller) mainScroller = GetNode().Find<ScrollWidget>();
}

// A scroll view moves along one axis, whichever `isHorizontal` names: its fraction of the way is the position.
float ScrollerSync::Position() const {
    if (!mainScroller) return 0;
    const double most = mainScroller->MaxScrollPosition();
    // Content that fits its view has no scroll range, and the check avoids dividing by zero: such
    // a scroller counts as being at the start.
    return most > 0 ? static_cast<float>(mainScroller->ScrollPosition() / most) : 0;
}

// Copies the fraction, not the distance, since the contents may differ in length: a main view at
// 300 of 600 puts one with a range of 400 at 200.
void ScrollerSync::SyncVerticlePosition() {
    const float position = Position();
    for (const Handle<ScrollWidget>& scroller : syncScrollers) {
        if (scroller) scroller->ScrollTo(position * scroller->MaxScrollPosition());
    }
}

void ScrollerSync::SyncSliderValue() {
    const float position = Position();
    for (const Handle<SliderWidget>& slider : syncSliders) {
        if (slider) slider->SetValue(position);
    }
}

// The tower

CyclicEventControllerBase& StreakEventProgressPopup::GetEventSpecificController() const {
    // The same object as Event() returns, but typed as the base that the shared popup code works
    // with.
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
    // The tower vectors are appended to below, so a repeated Init would otherwise mix old handles
    // with new ones.
    _towerSections.clear();
    _towerNodes.clear();
    _towerData.clear();
    for (const StreakEventMilestone& milestone : event.GetMilestones())
        _towerData.push_back(milestone.streakRequiredToReach);
    _currentPlatformIndex = event.GetMilestoneLevel();
    _currentStreak = event.GetStreakNumber();

    // The look is the editor's; the tower's content restyles its two pictures.
    Handle<PictureWidget> hintPicture;
    const UiList hint = {Picture("🚀").Size(110).Named("mascot").Bind(hintPicture),
                         Label(Theme::Strong).Bind(_description).Grow()};
    // Adding the scene binds _towerContent, _towerScroll, _description and hintPicture, which the
    // calls after it use.
    scene.Add(Stack({
                        View<TowerScenery>(StyledColor(event, "progress", "sky", Color::Hex(0x1B1462)),
                                           StyledColor(event, "progress", "glow", Color::Hex(0x6A3CC8)))
                            .Cover(),
                        Scroll({Column().Gap(StepGap).Padding({0, TopRoom, 0, 240}).Bind(_towerContent)})
                            .Fill()
                            .Named("tower")
                            .Bind(_towerScroll),
                        Card({Row(hint).Gap(20)}).Width(940).At(Anchor::Bottom, 0, 60),
                    })
                  .Fill());
    BuildTower(_towerData);
    // Has to follow BuildTower, whose platforms and steps it looks up, and to precede the style
    // setup below, which takes the _mascot made here.
    SetTowerProgress(_currentPlatformIndex, event.GetStreakNumber(), event.GetUnclaimedRewards());
    CreateStreakEventRewardItems();

    UIStyleController& style = GetNode().Add<UIStyleController>("progress", EventProviderType::Streak, true);
    style.SwappableImages = {hintPicture, _mascot};
}

// Adds from the top down, since the column lays its children out in that order. Requirements {3,
// 5} give platform 2, five steps, platform 1, three steps and the base.
void StreakEventProgressPopup::BuildTower(const std::vector<int>& towerData) {
    Widget& content = *_towerContent;
    const int count = static_cast<int>(towerData.size());
    const auto addSteps = [&](int wins) {
        // Sized before binding so that each handle has a fixed element to be written to. A
        // negative requirement gives no steps instead of converting to a huge size.
        std::vector<Handle<SELevelNodeController>> steps(std::max(0, wins));
        for (Handle<SELevelNodeController>& step : steps) {
            content.Add(View<SELevelNodeController>().Bind(step));
            step->ArrangeUI(NodeStatus::OFF);
        }
        // Pushed even when empty, so that _towerNodes and _towerSections stay parallel by index.
        _towerNodes.push_back(std::move(steps));
    };
    for (int i = count - 1; i >= 0; --i) {
        Handle<SEPlatformController> platform;
        content.Add(View<SEPlatformController>(i == count - 1, &Bubble())
                        .Named(fmt::format("platform-{}", i + 1))
                        .Bind(platform));
        platform->SetIndex(i + 1);
        _towerSections.push_back(platform);
        addSteps(towerData[i]);
    }
    content.Add(View<SETowerBaseController>().Bind(_towerBaseInst));
    // Filled from the top milestone down, both lists are turned so that index 0 is milestone 1.
    // The steps inside each entry keep their top-first order.
    std::ranges::reverse(_towerSections);
    std::ranges::reverse(_towerNodes);
}

// Meant to run once per built tower, because it adds the mascot and the marker as new children of
// the end place. A tower with no platform left to climb, an empty one included, gets the final
// text and no marker.
void StreakEventProgressPopup::SetTowerProgress(int completeSection, int progressLevels,
                                                const std::vector<EventMilestone>* unclaimed) {
    const int c = completeSection, s = progressLevels;
    for (size_t i = 0; i < _towerSections.size(); ++i) {
        const bool reached = static_cast<int>(i) < c;
        _towerSections[i]->ArrangeUI(reached, reached && !IsOwed(unclaimed, static_cast<int>(i) + 1), _towerScroll);
        for (const Handle<SELevelNodeController>& step : _towerNodes[i])
            step->ArrangeUI(reached ? NodeStatus::FINISHED : NodeStatus::OFF);
    }
    const bool climbing = c < static_cast<int>(_towerNodes.size());
    if (climbing) {
        // Steps are stored top first, so the streak fills from the back: with five steps and a
        // streak of 2, indices 4 and 3 light up and the marker shows 3 wins left.
        const auto& steps = _towerNodes[c];
        for (int k = 0; k < std::min<int>(s, steps.size()); ++k)
            steps[steps.size() - 1 - k]->ArrangeUI(NodeStatus::ONGOING);
    }

    const Vector2DTO last = Event().GetNimbosLastKnownLocation();
    Widget& start = PlaceOf(last.x, last.y);
    Widget& end = PlaceOf(c, s);
    if (climbing) {
        const int left = static_cast<int>(_towerNodes[c].size()) - s;
        _description->SetText(ClimbDescription);
        end.Add(View<IndicatorController>()
                    .NoInput()
                    .Pin(Anchor::Center)
                    .Offset(-IndicatorReach, 0)
                    .Alpha(0)
                    .Bind(_indicator));
        _indicator->ArrangeUI(left, s > 0);
        Run(AlignIndicatorWithTowerProgress(start, end));
    } else {
        _description->SetText(GetFinalDescription());
    }
    _mascot = end.Add(Picture("🐻").Size(150).Pin(Anchor::Center).Alpha(0).Named("climber"));
    Run(AlignNimboWithTowerProgress(start, end, c, s));
}

void StreakEventProgressPopup::CreateStreakEventRewardItems() {
    const int c = _currentPlatformIndex;
    const Callback<const EventMilestone&, SEPlatformController&> onClick{
        this, &StreakEventProgressPopup::OnChestClaimClicked};
    for (size_t i = 0; i < _towerSections.size(); ++i) {
        const EventMilestone* milestone = Event().GetMilestoneForProgressLevel(static_cast<int>(i) + 1);
        // A platform without a milestone still gets its number, which names its claim button, and
        // an otherwise default milestone.
        const EventMilestone shown = milestone ? *milestone : EventMilestone{.number = static_cast<int>(i) + 1};
        _towerSections[i]->SetItemRewards(shown, c >= static_cast<int>(i), onClick);
    }
}

// With five steps above platform 1, (1, 2) is index 3, the second step from the bottom, and (1, 0)
// is platform 1 itself. A streak longer than the climb stops at its top step.
Widget& StreakEventProgressPopup::PlaceOf(int milestones, int streak) const {
    const int platforms = static_cast<int>(_towerSections.size());
    // The stored location may not fit this tower, so it is brought into range. At the top count
    // the streak is ignored and the top platform is returned; without platforms the base is.
    milestones = std::clamp(milestones, 0, platforms);
    if (milestones < platforms && streak > 0) {
        const auto& steps = _towerNodes[milestones];
        if (!steps.empty()) return *steps[steps.size() - std::min<size_t>(streak, steps.size())];
    }
    if (milestones == 0) return *_towerBaseInst;
    return *_towerSections[milestones - 1];
}

// Sizes as laid out, which the popup's growing in does not change.
float StreakEventProgressPopup::RowOffset(Widget& child) {
    // Leaves out the column's top padding, which is why scrolling to this offset shows the row
    // TopRoom below the view's top. Inactive rows add neither height nor gap.
    float offset = 0;
    for (const std::unique_ptr<Node>& row : _towerContent->GetNode().Children()) {
        Widget* widget = row->Find<Widget>();
        if (!widget || widget == &child) break;
        if (row->IsActive()) offset += widget->GetSize().y + StepGap;
    }
    return offset;
}

// Jumps to the source at once and animates only when the target differs. The callback holds a
// handle, so it does nothing once the scroll view is gone.
void StreakEventProgressPopup::ScrollToScrollRect(Widget& source, Widget& target) {
    const float from = RowOffset(source), to = RowOffset(target);
    _towerScroll->ScrollTo(from);
    if (&source == &target) return;
    Animate(from, to, MoveSeconds, [scroll = _towerScroll](float y) {
        if (scroll) scroll->ScrollTo(y);
    });
}

// Measured down the column as laid out, since the popup's growing in scales every canvas position. A place stands at
// its middle, the pad at its foot; the answer is from the place's middle.
float StreakEventProgressPopup::Lift(Widget& place) {
    const float foot = RowOffset(*_towerBaseInst) + SETowerBaseController::Height;
    const bool isBase = &place == _towerBaseInst.Get();
    const float d = isBase ? 0 : std::abs(foot - (RowOffset(place) + place.GetSize().y / 2));
    const float anchor = isBase ? -SETowerBaseController::Height / 2 : MascotAnchor;
    // For a single platform 320 high over three steps of 90, the lowest step's middle is 493 above
    // the foot, so the lift is 80 + 27 = 107. The next step is at 591, clear of the base, and gets
    // the plain 80. On the base itself it is -220 + 520 = 300 from the middle.
    return anchor + (d < BaseClearance ? BaseClearance - d : 0);
}

Task StreakEventProgressPopup::AlignIndicatorWithTowerProgress(Handle<Widget> from, Handle<Widget> to) {
    co_await NextFrame();
    Handle<IndicatorController> indicator = _indicator;
    if (!from || !to || !indicator) co_return;
    // The marker is a child of the end place, so its resting position must be read before it is
    // shifted to the start; the tween needs it to come back.
    const Vec3 home = indicator->GetNode().LocalPosition();
    indicator->SetOffset(Vec2(indicator->OffsetTo(*from)) + Vec2(-IndicatorReach, 0));
    // Still transparent for this frame, so the jump to the start is not seen. The handle is
    // checked again because the popup may close during the wait.
    co_await NextFrame();
    if (!indicator) co_return;
    indicator->SetAlpha(1);
    if (from == to) {
        indicator->GetNode().SetLocalPosition(home);
        co_return;
    }
    co_await indicator->TweenLocalMove(home, MoveSeconds);
}

Task StreakEventProgressPopup::AlignNimboWithTowerProgress(Handle<Widget> from, Handle<Widget> to, int completeSection,
                                                           int streak) {
    co_await NextFrame();
    Handle<PictureWidget> mascot = _mascot;
    if (!from || !to || !mascot) co_return;
    // It stands at the start first, as the tower shows the start's row; it then stays where it is as it joins the end.
    ScrollToScrollRect(*from, *to);
    // OffsetTo brings the start into the mascot's own terms, as its parent is the end place; the
    // start's lift is added because the two places can need different heights.
    mascot->SetOffset(Vec2(mascot->OffsetTo(*from)) + Vec2(0, Lift(*from)));
    co_await NextFrame();
    if (!mascot || !to) co_return;
    mascot->SetAlpha(1);
    mascot->SetScale(1);
    if (from == to) {
        mascot->SetOffset(Vec2(0, Lift(*to)));
        co_return;
    }
    co_await mascot->TweenLocalMove(Vec3(0, Lift(*to), 0), MoveSeconds);
    // Stored after the glide, so until then the last known location stays the old one. When start
    // and end are the same widget, the method returns earlier and stores nothing.
    Event().SetNimbosLocation(completeSection, streak);
}

void StreakEventProgressPopup::OnChestClaimClicked(const EventMilestone& milestone, SEPlatformController& platform) {
    // Remembered before the panel opens, because OnRewardsClaimed is given a milestone but not the
    // platform to update.
    _claimInProgress = platform;
    ShowRewardPanel(milestone, true);
}

void StreakEventProgressPopup::OnRewardsClaimed(const EventMilestone& /*milestone*/) {
    // The same event type that StreakEventScreens names as Updated for the shared event screens.
    Controllers().EventSystemController->SendEvent(StreaksUpdatedEvent());
    if (_claimInProgress) _claimInProgress->RewardClaimed();
}

}  // namespace tandix
