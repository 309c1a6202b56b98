/*
 * Runs the UFO's visit as one coroutine: wait, pick items, fly in, beam them up, fly out, clean up
 * and call the completion. Prepare resets the state for a level and notes whether a selected
 * booster is in stock, which later decides who clears the dark backdrop. The task, the UFO and the
 * item list are members so that a visit can be cut short at any point.
 */
#include "gameplay/crown_rush/CrownRushUfoController.h"

#include <algorithm>

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "economy/boosters/PowerUpController.h"
#include "gameplay/crown_rush/UfoItem.h"
#include "gameplay/item/PairMatchItem.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "gameplay/stage/DarkBackdrop.h"
#include "level_ui/boosters/CrownRushController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr float PauseBeforeUfo = 1.2f;

// One selected booster with a positive amount is enough; an empty selection gives false.
bool IsPreLevelPowerUpDue() {
    const auto isInStock = [](PowerUpTypes type) {
        return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(type).powerUpAmount > 0;
    };
    return std::ranges::any_of(Controllers().UserController->GetLastSelectedPreLevelPowerUps(), isInStock);
}

}  // namespace

void CrownRushUfoController::SetFlightPath(float showOffsetY, float initialAndHideOffsetY, Vec3 showRotation) {
    _ufoShowOffsetY = showOffsetY;
    _ufoInitialOffsetY = _ufoHideOffsetY = initialAndHideOffsetY;
    _ufoShowRotation = showRotation;
}

void CrownRushUfoController::PrepareCrownRushUfo() {
    DestroyCrownRushUfo();
    _showingUFO = false;
    _hasPreLevelPowerup = IsPreLevelPowerUpDue();
}

void CrownRushUfoController::StartUseCrownRushUfo(CrownRushTiers tier, Action onUseCrownRushUfo, bool fromTimeOut) {
    // A tier of None or below leaves HasCurrentUFO as it was and runs the completion before
    // returning.
    if (tier <= CrownRushTiers::None) return onUseCrownRushUfo();
    _showingUFO = true;
    if (fromTimeOut) _hasPreLevelPowerup = false;
    _flight = Run(UseCrownRushUfo(tier, std::move(onUseCrownRushUfo)));
}

void CrownRushUfoController::DestroyCrownRushUfo() {
    // The task is stopped before the node is destroyed, because it holds a reference to that node
    // across its waits.
    _flight.Stop();
    KillTweens();
    if (_ufo) _ufo->DestroyNode();
    _beamedItems.clear();
    _darkBgController.SetActive(false);
}

int CrownRushUfoController::GetCollectPairCountFromCrownRushTier(CrownRushTiers tier) {
    return CrownRushController::GetCollectPairCountFromCrownRushTier(tier);
}

Task CrownRushUfoController::UseCrownRushUfo(CrownRushTiers tier, Action done) {
    co_await Until([] { return !Controllers().AdvertisementController()->IsAdShown; });
    co_await Seconds(PauseBeforeUfo);

    PairMatchController& board = *_scene.PairMatchController;
    _beamedItems = board.GetRandomPairMatchItemsWithTwinsAndRemoveFromList(GetCollectPairCountFromCrownRushTier(tier));
    // All stops share x and z, so the flight is purely vertical. With the default offsets the UFO
    // comes from 20 above the top wall, hovers at 6 and leaves to 20.
    const auto pathAt = [this, &board](float offsetY) {
        return Vec3(_ufoPosX, board.GetTopBorderPosition().y + offsetY,
                    board.GetCenterBorderPosition().z - _ufoOffsetZ);
    };
    _ufo = GetNode().Spawn<UfoItem>("Ufo", tier);
    Node& ufo = _ufo->GetNode();
    ufo.SetPosition(pathAt(_ufoInitialOffsetY));
    ufo.SetLocalEuler(_ufoShowRotation);

    _ufo->ShowBeam();
    _darkBgController.Play(DarkBackdrop::FadeIn);
    co_await ufo.TweenMove(pathAt(_ufoShowOffsetY), 0.8f).Ease(Ease::OutBack);

    _ufo->SetStaggering(true);
    // Waiting for the whole sequence keeps the UFO rocking and the beam lit until the last item
    // has arrived.
    co_await StartUfoCollectSequence();
    _ufo->SetStaggering(false);

    _ufo->HideBeam();
    // Alone, the UFO leaves the tray dark until it is gone.
    if (_hasPreLevelPowerup) _darkBgController.Play(DarkBackdrop::MidFadeOut);
    co_await ufo.TweenMove(pathAt(_ufoHideOffsetY), 0.6f).Ease(Ease::InBack);

    // The items hang under the UFO's node by now, so they are dealt with before that node is
    // destroyed.
    DestroyAsMatched(_beamedItems);
    ufo.Destroy();
    // The exchange reads the booster flag and clears it in one step. When it was set, the backdrop
    // stays active here, since its partial fade has already been started above.
    if (!std::exchange(_hasPreLevelPowerup, false)) _darkBgController.SetActive(false);
    done();
}

Tween CrownRushUfoController::StartUfoCollectSequence() {
    constexpr float PairInterval = 0.2f;
    const Sequence collect = NewSequence();
    for (size_t i = 0; i < _beamedItems.size(); ++i) {
        // An empty handle is skipped but keeps its index, so the timing of the other pairs does
        // not shift.
        if (!_beamedItems[i]) continue;
        const size_t pair = i / 2;
        // Neighbouring entries form a pair and leave together: items 0 and 1 start at 0.2 s, items
        // 2 and 3 at 0.4 s. Shrinking starts 0.4 s later and lasts 1.2 s, so it ends with the 1.6
        // s move.
        const float start = PairInterval * static_cast<float>(pair + 1);
        Node& item = _beamedItems[i]->GetNode();
        item.SetParent(*_ufo->CollectItemsParentTransform, true);
        collect.Insert(start, item.TweenMove(_ufo->CollectTransform->Position(), 1.6f));
        collect.Insert(start + 0.4f, item.TweenScale(0.1f, 1.2f));
    }
    return collect;
}

}  // namespace tandix
