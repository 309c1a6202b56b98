/*
 * Flies stars into the HUD's counter and counts them when they land, not when they set off. The
 * public collect methods settle a star's start, worth and flight, FlyInto carries it, and
 * OnStarArrived updates the number. Two totals run side by side: the whole count that is shown,
 * and a float value that keeps the fractions of multiplied stars. SetCollectedStarCount sets both
 * to the same number.
 */
#include "level_ui/hud/GameplayStarBarUI.h"

#include "core/ControllerManager.h"
#include "core/audio/AudioController.h"
#include "economy/gold/CounterCapsule.h"
#include "level_ui/LevelScene.h"
#include "level_ui/common/Flight.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayUI.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr float StarSize = 120;
constexpr Flight::Shake ArrivalShake{0.3f, 0.4f};

Flight FlightFromTray(Vec2 from, float seconds, float startScale, float endScale) {
    return {.size = StarSize,
            .from = from,
            .seconds = seconds,
            .xEase = Ease::InQuad,
            .yEase = Ease::InBack,
            .startScale = startScale,
            .scalings = {{endScale, seconds, Ease::InQuad}},
            .shake = ArrivalShake};
}

Flight FlightFromClock(Vec2 from) {
    constexpr float Duration = 0.2f;
    return {.size = StarSize,
            .from = from,
            .seconds = Duration,
            .xEase = Ease::OutQuad,
            .yEase = Ease::OutBack,
            .startScale = 1,
            .scalings = {{0.5f, Duration}},
            .shake = ArrivalShake};
}

}  // namespace

void GameplayStarBarUI::BuildLayout() {
    CounterCapsule(Picture(Icon::Star).Bind(_starImage),
                   Label("0", Theme::Heading.Sized(52)).SingleLine().Bind(_starCountText))
        .Size(Width, 108)
        .Named("stars");
    Stack().Size(1).Pin(Anchor::Center).Bind(_flyingStars);
}

void GameplayStarBarUI::SetCollectedStarCount(int collectedStarCount) {
    // Goes before the new total, which would otherwise be raised by stars launched under the old
    // one.
    _flyingStars->Clear();
    _collectedStarCount = collectedStarCount;
    _collectedStarValue = float(collectedStarCount);
    SetStarCountText(collectedStarCount);
}

void GameplayStarBarUI::SetStarCountText(int starCount) {
    _starCountText->SetText(starCount);
}

void GameplayStarBarUI::CollectStar(CollectStarPlaces collectStarPlace) {
    FlyStar(collectStarPlace, 1, 1, true);
}

void GameplayStarBarUI::CollectStarWithStarMultiplier(CollectStarPlaces collectStarPlace, float starMultiplier,
                                                      float sizeMultiplier) {
    FlyStar(collectStarPlace, starMultiplier, sizeMultiplier, false);
}

void GameplayStarBarUI::FlyStar(CollectStarPlaces collectStarPlace, float value, float sizeMultiplier, bool isPlain) {
    const bool isEndGame = collectStarPlace == CollectStarPlaces::EndGame;
    const Vec2 from = StartOf(collectStarPlace);
    // The size multiplier changes the landing size of tray flights alone: 1.5 ends at 0.6 * 1.5 =
    // 0.9 of StarSize, which is 108 units. A flight from the clock ends at half size whatever the
    // multiplier.
    const Flight flight = isEndGame ? FlightFromClock(from) : FlightFromTray(from, 0.9f, 1.2f, 0.6f * sizeMultiplier);
    const auto arrive = [this, value, isPlain, isEndGame] {
        OnStarArrived(value, isPlain);
        if (isEndGame) Controllers().AudioController->PlayStarCollectSound();
    };
    FlyInto(*_starImage, *_flyingStars, flight, {this, arrive});
}

void GameplayStarBarUI::CollectStarFromGivenPosition(Vec3 starPosition, Action onComplete, float delay) {
    const auto arrive = [this, onComplete] {
        OnStarArrived(1, true);
        onComplete();
    };
    // The delay lengthens the flight and does not postpone its start: 0.2 gives 0.85 seconds in
    // the air.
    FlyInto(*_starImage, *_flyingStars, FlightFromTray(ToCanvas(starPosition), 0.65f + delay, 1, 0.5f), {this, arrive});
}

Vec2 GameplayStarBarUI::ToCanvas(Vec3 worldPosition) const {
    return Canvas::FromScreen(_scene.GameCamera->WorldToScreen(worldPosition));
}

Vec2 GameplayStarBarUI::StartOf(CollectStarPlaces place) const {
    if (place == CollectStarPlaces::EndGame) return _scene.GameplayUI->CountdownBarUI->CanvasPosition();
    return ToCanvas(_scene.MergePosition());
}

void GameplayStarBarUI::OnStarArrived(float value, bool isPlain) {
    // Adding up before rounding keeps the fractions: from 0, two stars worth 1.4 show 1 and then 3
    // (for 2.8), where rounding them one by one would end at 2. Plain stars go into the value too,
    // so that a multiplied star after them counts on from the full sum.
    _collectedStarValue += value;
    _collectedStarCount = isPlain ? _collectedStarCount + 1 : RoundToInt(_collectedStarValue);
    SetStarCountText(_collectedStarCount);
}

}  // namespace tandix
