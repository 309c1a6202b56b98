/*
 * Runs the flying chest from its first appearance to its reward. `Fly` is an endless task that
 * moves the chest from edge to edge until `StopEffects` ends it, and a running flight is also what
 * makes the chest tappable. A tap stops the flight and starts a video; a watched video pauses the
 * level and opens the reward popup, a missed one just pops the bubble. The shown flag outlasts
 * hiding, so a new flight needs a reset first.
 */
#include "level_ui/flying_chest/FlyingChestController.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "economy/rewards/RewardController.h"
#include "level_ui/LevelScene.h"
#include "level_ui/flying_chest/FlyingChestItem.h"
#include "level_ui/flying_chest/FlyingChestRewardPopup.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/widgets/InformationTextController.h"

namespace tandix {
namespace {

using Direction = FlyingChestDirections;

// How far the chest's centre keeps from the edges of the screen, clear of the HUD.
constexpr float FlyTopOffset = 420;
constexpr float FlyBottomOffset = 460;
constexpr float FlySideOffset = 140;

constexpr float ShortestLeg = 100;
constexpr float flyDurationDistanceMultiplier = 0.02f;  // seconds per canvas unit
constexpr Vec3 bubbleFirstScale{0.9f, 1.1f, 1};
constexpr Vec3 bubbleSecondScale{1.1f, 0.9f, 1};
constexpr std::array allFlyingChestDirections = {Direction::Top, Direction::Bottom, Direction::Right, Direction::Left};
constexpr int FirstLevel = 4;
constexpr int VideoCountsAfterSeconds = 20;

// That share of the screen around its middle, less the margins.
Box FlightArea(float share) {
    // The origin is the centre and y points up. The margins are not scaled by the share: on a
    // canvas of 1080 by 1920, a share of 1 gives x from -400 to 400 and y from -500 to 540, and a
    // share of 0.5 gives -130 to 130 and -20 to 60.
    const Vec2 half = Canvas::ScreenSize() * share / 2.0f;
    return {Vec2(FlySideOffset, FlyBottomOffset) - half, half - Vec2(FlySideOffset, FlyTopOffset)};
}

Vec2 DrawPoint(const Box& area) {
    return {Random::Cosmetic().Range(area.min.x, area.max.x), Random::Cosmetic().Range(area.min.y, area.max.y)};
}

Vec2 DrawPointOnEdge(Direction edge) {
    const Box area = FlightArea(1);
    // One coordinate stays random and the other is set to the edge, so the chest can arrive
    // anywhere along it.
    Vec2 point = DrawPoint(area);
    if (edge == Direction::Top) point.y = area.max.y;
    if (edge == Direction::Bottom) point.y = area.min.y;
    if (edge == Direction::Right) point.x = area.max.x;
    if (edge == Direction::Left) point.x = area.min.x;
    return point;
}

}  // namespace

void FlyingChestController::OnCreate() {
    Canvas* canvas = Canvas::Create(GetNode(), CanvasLayer::Hud + 5);
    _chest = canvas->Add(View<FlyingChestItem>()
                             .Pin(Anchor::Center)
                             .Named("flying-chest")
                             .Hidden()
                             .OnTap(this, &FlyingChestController::OnTouchDown));
    _bubbleParticles = canvas->Add(Particles());
}

bool FlyingChestController::IsShowFlyingRewardAvailable() const {
    const int level = Player().GetUserLevel();
    // Compares for inequality, so the chest is on offer again as soon as the player's level
    // differs from the recorded one.
    return !_isFlyingChestItemShowed && level >= FirstLevel && level != Player().GetLastFlyingChestRewardWatchedLevel();
}

void FlyingChestController::ShowFlyingChestItem() {
    if (std::exchange(_isFlyingChestItemShowed, true)) return;
    StopEffects();
    _flight = Run(Fly());
}

void FlyingChestController::HideFlyingChestItem(bool immediate) {
    if (!_isFlyingChestItemShowed) return;
    StopEffects();
    _chest->SetScale(1);
    if (immediate) return _chest->SetVisible(false);
    // Runs on unscaled time, so it still finishes when `OnVideoWatched` pauses the level right
    // after starting it.
    _chest->TweenScale(1.1f, 0.3f).Unscaled().OnComplete(this, [this] {
        PopBubble();
        _chest->SetVisible(false);
    });
}

void FlyingChestController::ResetFlyingChestItem() {
    _isFlyingChestItemShowed = false;
    StopEffects();
    _bubbleParticles->Stop();
}

float FlyingChestController::GetFlightDuration(float distance) {
    // Legs up to 200 units take 4 seconds and legs from 600 units take 12. Between them time
    // follows distance: 400 units take 8 seconds.
    return std::clamp(distance * flyDurationDistanceMultiplier, 4.0f, 12.0f);
}

Task FlyingChestController::Fly() {
    _currentFlyPos = DrawPoint(FlightArea(0.5f));
    _chest->SetOffset(_currentFlyPos);
    _chest->SetScale(0.3f);
    _chest->SetVisible(true);
    PopBubble();
    co_await _chest->TweenScale(1, 0.6f);

    while (true) {
        // The next target is drawn before the exchange takes place, so `DrawNextTarget` still gets
        // the position that the chest is leaving.
        _previousFlyPos = std::exchange(_currentFlyPos, DrawNextTarget(_currentFlyPos));
        co_await _chest
            ->TweenLocalMove({_currentFlyPos, 0}, GetFlightDuration(glm::distance(_previousFlyPos, _currentFlyPos)))
            .Ease(Ease::OutSine);
        // Not awaited: the wobble plays during the next leg. It lasts 0.6 seconds and a leg at
        // least 4, so two wobbles never overlap.
        WobbleBubble();
    }
}

Vec2 FlyingChestController::DrawNextTarget(Vec2 from) {
    while (true) {
        const Direction direction = allFlyingChestDirections[Random::Cosmetic().Range(0, 4)];
        const Vec2 target = DrawPointOnEdge(direction);
        // Draws again if the edge is the one last flown to, or if the target is too near, as can
        // happen around a corner. The direction starts as `None`, which is never drawn, so the
        // first leg may go to any edge.
        if (direction == _currentFlyingChestDirection || glm::distance(from, target) < ShortestLeg) continue;
        _currentFlyingChestDirection = direction;
        return target;
    }
}

void FlyingChestController::WobbleBubble() {
    Widget& bubble = *_chest->BubbleImage;
    const Sequence wobble = bubble.NewSequence();
    for (const Vec3 scale : {bubbleFirstScale, bubbleSecondScale, Vec3(1)})
        wobble.Append(bubble.TweenScale(scale, 0.2f));
}

void FlyingChestController::PopBubble() {
    _bubbleParticles->Burst(_bubbleParticles->CanvasToLocal(_chest->CanvasPosition()));
}

void FlyingChestController::StopEffects() {
    // The task goes first, so that it cannot begin another leg once its tween is killed. The
    // bubble is handled apart from the chest because the wobble runs on it.
    _flight.Stop();
    _chest->KillTweens();
    _chest->BubbleImage->KillTweens(true);
}

void FlyingChestController::OnTouchDown() {
    // Ignores taps while the chest is popping or a video is under way, since both begin by
    // stopping the flight.
    if (!_flight.IsRunning()) return;
    if (!VideoWatcher::IsLoaded()) return Controllers().InformationTextController->ShowInfoText("No video available!");

    // Recorded before the video starts, so a missed video uses up the chest of this level too.
    Player().SetLastFlyingChestRewardWatchedLevel(Player().GetUserLevel());
    StopEffects();
    _video.Watch({.Placement = "FlyingReward",
                  .CountsAfterSeconds = VideoCountsAfterSeconds,
                  .OnEarned = {this, &FlyingChestController::OnVideoWatched},
                  .OnMissed = {this, [this] { HideFlyingChestItem(false); }}});
}

void FlyingChestController::OnVideoWatched() {
    HideFlyingChestItem(false);
    _scene.SetGamePaused(true);

    // The reward is worked out once and captured, so what the popup shows is what gets claimed.
    const FlyingChestReward reward = Controllers().RewardController->CalculateFlyingChestReward();
    FlyingChestRewardPopupArgs args;
    args.FlyingChestReward = reward;
    args.OnChestOpen = {Unowned, [reward] { Controllers().RewardController->ClaimFlyingChestReward(reward); }};
    args.OnPopupClose = {this, [this] { _scene.SetGamePaused(false); }};
    Popups().ShowFlyingChestRewardPopup(args);
}

}  // namespace tandix
