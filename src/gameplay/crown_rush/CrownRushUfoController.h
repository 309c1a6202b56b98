#pragma once

#include "gameplay/item/ItemList.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class DarkBackdrop;
class GamePlaySceneController;
class UfoItem;

/// Flies the win streak's UFO, which beams pairs up out of the tray.
class CrownRushUfoController : public Component {
public:
    CrownRushUfoController(GamePlaySceneController& scene, DarkBackdrop& darkBg)
        : _scene(scene), _darkBgController(darkBg) {}

    void PrepareCrownRushUfo();
    /// Completes at once without a tier. `fromTimeOut` is for a UFO bought during play, which no booster follows.
    void StartUseCrownRushUfo(CrownRushTiers tier, Action onUseCrownRushUfo, bool fromTimeOut = false);
    /// The completion is not called.
    void DestroyCrownRushUfo();
    /// The pairs that the UFO of that tier beams up, by the tier rules of `CrownRushController`, which the level's
    /// screens ask directly.
    static int GetCollectPairCountFromCrownRushTier(CrownRushTiers tier);
    /// Whether a UFO was started in this level.
    bool HasCurrentUFO() const { return _showingUFO; }
    /// The scene's own heights above the top wall, where the UFO hovers and where it comes from and goes to, and its
    /// tilt in degrees, in place of the defaults.
    void SetFlightPath(float showOffsetY, float initialAndHideOffsetY, Vec3 showRotation);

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

    float _ufoPosX = 0;             // x of the path
    float _ufoOffsetZ = 3;          // the path runs this far in front of the tray's centre
    float _ufoInitialOffsetY = 20;  // above the top wall, where it comes into view
    float _ufoShowOffsetY = 6;      // where it hovers while beaming
    float _ufoHideOffsetY = 20;     // where it leaves to
    Vec3 _ufoShowRotation{20, 0, 0};
};

}  // namespace tandix
