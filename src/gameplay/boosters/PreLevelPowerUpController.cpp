/*
 * Runs the boosters chosen before a level as one coroutine: it waits for a showing ad to close,
 * uses up each booster in stock, plays the magnet and the extra time one after the other, then
 * reports which of them ran. The two flags are shared by these steps, which choose their backdrop
 * fades by them, so PreparePreLevelPowerUps has to clear them before each level.
 * DestroyPreLevelPowerUps may interrupt at any step, which is why the props on screen are held in
 * handles. Seconds added during play take the same path to the clock, without the flying icon.
 */
#include "gameplay/boosters/PreLevelPowerUpController.h"

#include <algorithm>

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/effects/ParticleSpawner.h"
#include "core/theme/Icon.h"
#include "economy/boosters/PowerUpController.h"
#include "gameplay/boosters/MagnetItem.h"
#include "gameplay/crown_rush/CrownRushUfoController.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/stage/DarkBackdrop.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "platform/runtime/NodePool.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float PauseBeforeBooster = 1;

constexpr Color CountdownIncreaseColor = Color::Hex(0x8CFF5A);

CountdownBarUI& CountdownBar(const GamePlaySceneController& scene) {
    return *scene.GameplayUI->CountdownBarUI;
}

// The widget and its spawner share one node, so that AddSeconds can find both from the node the
// pool hands out.
Node& MakeTimeBurst(Widget& parent) {
    ParticlesWidget* sparks = parent.Add(Particles().Pin(Anchor::Center));
    sparks->GetNode().Add<ParticleSpawner>(Action{sparks, [sparks] { sparks->Burst(Vec2(0), 22, 200); }});
    return sparks->GetNode();
}

}  // namespace

PreLevelPowerUpController::PreLevelPowerUpController(GamePlaySceneController& scene, CrownRushUfoController& ufo,
                                                     DarkBackdrop& darkBg, Widget& overlay)
    : _scene(scene), _ufoController(ufo), _darkBgController(darkBg), _overlay(overlay) {}

void PreLevelPowerUpController::OnCreate() {
    // The bursts get a layer of their own over the whole overlay, and the pool's factory puts each
    // new burst there instead of under the node it is passed.
    Widget* bursts = _overlay.Add(Stack().Cover());
    _timeBursts = &bursts->GetNode().Add<NodePool>([bursts](Node&) -> Node& { return MakeTimeBurst(*bursts); });
}

void PreLevelPowerUpController::PreparePreLevelPowerUps() {
    _magnetUsed = _timerUsed = false;
}

void PreLevelPowerUpController::StartUsePreLevelPowerUps(Completion done, const Progress* progress) {
    std::vector<PowerUpTypes> chosen = Controllers().UserController->GetLastSelectedPreLevelPowerUps();
    if (chosen.empty()) return done(false, false, progress);
    // Sorting fixes the order in which the boosters run, whatever order the player picked them in.
    std::ranges::sort(chosen);
    Run(ApplyPowerUps(std::move(chosen), std::move(done), progress));
}

void PreLevelPowerUpController::DestroyPreLevelPowerUps() {
    // The coroutine stops first, so that it cannot go on to its next step while its props are
    // being removed.
    StopAllTasks();
    KillTweens();
    // The count-up puts the colour back only when it completes, so an interrupted one would leave
    // the text tinted.
    CountdownBar(_scene).RestoreCountdownColor();
    if (_magnet) _magnet->DestroyNode();
    if (_extraTime) _extraTime->Remove();
    if (_extraTimePowerUpParticleSpawner) _extraTimePowerUpParticleSpawner->StopParticle();
    _pulledItems.clear();
    _darkBgController.SetActive(false);
}

Task PreLevelPowerUpController::ApplyPowerUps(std::vector<PowerUpTypes> chosen, Completion done,
                                              const Progress* progress) {
    co_await Until([] { return !Controllers().AdvertisementController()->IsAdShown; });
    PowerUpController& powerUps = *Controllers().PowerUpController;
    for (const PowerUpTypes type : chosen) {
        // A booster picked earlier may have run out since; it is skipped and its flag stays false.
        // With no magnets and two extra times in stock, the completion gets false, true.
        if (powerUps.GetAppropriatePowerUpDataFromType(type).powerUpAmount <= 0) continue;
        powerUps.UsePowerUp(type);
        // Other kinds are used up here as well, but have no animation to wait for.
        if (type != PowerUpTypes::Magnet && type != PowerUpTypes::ExtraTime) continue;
        co_await Seconds(PauseBeforeBooster);
        co_await (type == PowerUpTypes::Magnet ? RunMagnet() : RunExtraTime());
    }
    // The UFO leaves it on for any booster in stock, also one that has no animation.
    _darkBgController.SetActive(false);
    done(_magnetUsed, _timerUsed, progress);
}

Task PreLevelPowerUpController::RunMagnet() {
    PairMatchController& board = *_scene.PairMatchController;
    _pulledItems = board.GetRandomPairMatchItemsWithTwinsAndRemoveFromList(MagnetPairCount);
    // Height and depth stay the same along the path, so the magnet moves in a straight line and
    // only x varies.
    const auto pathAt = [this, &board](float x) {
        return Vec3(x, _magnetPosY, board.GetCenterBorderPosition().z - _magnetOffsetZ);
    };
    _magnet = GetNode().Spawn<MagnetItem>("Magnet");
    Node& magnet = _magnet->GetNode();
    magnet.SetPosition(pathAt(board.GetLeftBorderPosition().x - _magnetShowOffsetX));

    // Set before the first wait, so that the flag already holds while the animation plays.
    _magnetUsed = true;
    _darkBgController.Play(_ufoController.HasCurrentUFO() ? DarkBackdrop::MidFadeIn : DarkBackdrop::FadeIn);
    co_await magnet.TweenMove(pathAt(0), 0.6f).Ease(Ease::OutBack);
    co_await StartMagnetCollectSequence();

    _darkBgController.Play(_timerUsed ? DarkBackdrop::MidFadeOut : DarkBackdrop::FadeOut);
    co_await magnet.TweenMove(pathAt(board.GetRightBorderPosition().x + _magnetHideOffsetX), 0.5f).Ease(Ease::InBack);
    if (!_timerUsed) _darkBgController.SetActive(false);
    // The items hang under the magnet's node, so they are destroyed as matched before that node
    // goes. By now the magnet has carried them past the right wall.
    DestroyAsMatched(_pulledItems);
    magnet.Destroy();
}

// Twins must be neighbours in the list: items 0 and 1 start at 0 s, items 2 and 3 at 0.1 s. With
// ten full pairs the last one starts at 0.9 s and arrives at 1.3 s.
Tween PreLevelPowerUpController::StartMagnetCollectSequence() {
    constexpr float PullSeconds = 0.4f;
    constexpr float PairInterval = 0.1f;
    const Sequence collect = NewSequence();
    for (size_t i = 0; i < _pulledItems.size(); ++i) {
        // An item that has gone leaves a gap, and the others keep their pole and their start time
        // because both come from the index.
        if (!_pulledItems[i]) continue;
        const bool isFirst = i % 2 == 0;
        const size_t pair = i / 2;
        const float start = PairInterval * static_cast<float>(pair);
        const Node& pole = isFirst ? *_magnet->LeftCollectTransform : *_magnet->RightCollectTransform;
        Node& item = _pulledItems[i]->GetNode();
        item.SetParent(*_magnet->CollectItemsParentTransform, true);
        // The pole's position is read once, here. That works because RunMagnet keeps the magnet
        // still until the whole sequence has ended.
        collect.Insert(start, item.TweenMove(pole.Position(), PullSeconds).Ease(Ease::InQuad));
    }
    return collect;
}

Task PreLevelPowerUpController::RunExtraTime() {
    _extraTime = _overlay.Add(Prize(Icon::ExtraTime).Pin(Anchor::Center).Scale(_extraTimeShowInitialScale));

    _timerUsed = true;
    const bool followsAnother = _magnetUsed || _ufoController.HasCurrentUFO();
    _darkBgController.Play(followsAnother ? DarkBackdrop::MidFadeIn : DarkBackdrop::FadeIn);
    co_await _extraTime->TweenScale(_extraTimeShowTargetScale, 0.8f).Ease(Ease::OutBack);

    _darkBgController.Play(DarkBackdrop::FadeOut);
    // Measured after the icon has finished growing and before it starts to shrink and move.
    const Vec3 clock = _extraTime->OffsetTo(CountdownBar(_scene).GetCountdownIcon());
    // Not awaited: it runs alongside the move below, and both take 0.4 seconds.
    _extraTime->TweenScale(_extraTimeCollectTargetScale, 0.4f);
    co_await _extraTime->TweenLocalMove(clock, 0.4f).Ease(Ease::InBack);
    _darkBgController.SetActive(false);
    _extraTime->Remove();

    // Waiting for the count-up delays the completion until the clock shows its new time.
    co_await AddSeconds(ExtraTimeSeconds, false);
}

void PreLevelPowerUpController::UseTimerPowerUp(int seconds) {
    AddSeconds(seconds, true);
}

Tween PreLevelPowerUpController::AddSeconds(int seconds, bool updateCountdownText) {
    // Ends a count that is still running from an earlier addition, so that two animations never
    // write the text at once.
    _extraTimeUpdateSecondsSequence.Kill(true);
    Widget& icon = CountdownBar(_scene).GetCountdownIcon();
    icon.GetNode().ShakeScale(Vec3(0.3f), 0.2f, 10);
    // This has to come before the count-up, which reads its target from the scene's current
    // seconds.
    _scene.IncreaseCountdownSeconds(seconds, updateCountdownText);

    Node& burst = _timeBursts->Take();
    burst.Find<Widget>()->MoveTo(icon.CanvasPosition());
    _extraTimePowerUpParticleSpawner = burst.Find<ParticleSpawner>();
    _extraTimePowerUpParticleSpawner->PlayParticle(1);
    return StartExtraTimeUpdateSecondsSequence();
}

Tween PreLevelPowerUpController::StartExtraTimeUpdateSecondsSequence() {
    CountdownBarUI& bar = CountdownBar(_scene);
    const auto show = [&bar](int seconds) {
        bar.UpdateCountdownSecondsText(seconds);
        bar.GetCountdownText().SetColor(CountdownIncreaseColor);
    };
    const int target = _scene.CurrentCountdownSeconds;
    // After the booster's 60 seconds turn 120 into 180, the text counts from 120 up to 180. The
    // lower end is held at zero, so no negative time is shown.
    return _extraTimeUpdateSecondsSequence = Animate(std::max(target - ExtraTimeSeconds, 0), target, 1, show)
                                                 .OnComplete(&bar, &CountdownBarUI::RestoreCountdownColor);
}

}  // namespace tandix
