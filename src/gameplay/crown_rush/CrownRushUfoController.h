#pragma once

#include "gameplay/item/ItemList.h"
#include "platform/runtime/Component.h"
#include "player/record/UserEnums.h"

namespace tandix {

class DarkBackdrop;
class GamePlaySceneController;
class UfoItem;

/// Flies the win streak's UFO, which beams pairs up out of the tray.
class CrownRushUfoController : public Component {
public:
    CrownRushUfoController(GamePlaySceneController& scene, DarkBackdrop& darkBg)
        : _scene(scene), _darkBgController(darkBg) {}

    static int GetCollectPairCountFromCrownRushTier(CrownRushTiers tier);

    void PrepareCrownRushUfo();
    /// Completes at once without a tier. `fromTimeOut` is for a UFO bought during play, which no booster follows.
    void StartUseCrownRushUfo(CrownRushTiers tier, Action onUseCrownRushUfo, bool fromTimeOut = false);
    /// The completion is not called.
    void DestroyCrownRushUfo();
    /// Whether a UFO was started in this level.
    bool HasCurrentUFO() const { return _showingUFO; }

private:
    Task UseCrownRushUfo(CrownRushTiers tier, Action done);
    Tween StartUfoCollectSequence();

    GamePlaySceneController& _scene;
    DarkBackdrop& _darkBgController;
    Handle<UfoItem> _ufo;
    PairMatchItemList _beamedItems;
    TaskHandle _flight;
    bool _showingUFO = false;
    bool _hasPreLevelPowerup = false;
};

}  // namespace tandix
