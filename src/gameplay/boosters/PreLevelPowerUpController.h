#pragma once

#include <vector>

#include "gameplay/item/ItemList.h"
#include "platform/runtime/Component.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class CrownRushUfoController;
class DarkBackdrop;
class GamePlaySceneController;
class MagnetItem;
class NodePool;
class ParticleSpawner;
class Widget;
struct Progress;

/// Applies the boosters chosen before a level, the magnet and the extra time, and shows seconds joining the clock.
class PreLevelPowerUpController : public Component {
public:
    using Completion = Callback<bool /*magnetUsed*/, bool /*timerUsed*/, const Progress*>;

    static constexpr int MagnetPairCount = 10;
    static constexpr int ExtraTimeSeconds = 60;

    PreLevelPowerUpController(GamePlaySceneController& scene, CrownRushUfoController& ufo, DarkBackdrop& darkBg,
                              Widget& overlay);

    void PreparePreLevelPowerUps();
    /// Completes at once when nothing is chosen. `progress` is only passed on, and must last until then.
    void StartUsePreLevelPowerUps(Completion done, const Progress* progress = nullptr);
    /// Adds seconds during play.
    void UseTimerPowerUp(int seconds);
    /// The completion is not called.
    void DestroyPreLevelPowerUps();

private:
    void OnCreate() override;
    Task ApplyPowerUps(std::vector<PowerUpTypes> chosen, Completion done, const Progress* progress);
    Task RunMagnet();
    Tween StartMagnetCollectSequence();
    Task RunExtraTime();
    Tween AddSeconds(int seconds, bool updateCountdownText);
    Tween StartExtraTimeUpdateSecondsSequence();

    GamePlaySceneController& _scene;
    CrownRushUfoController& _ufoController;
    DarkBackdrop& _darkBgController;
    Widget& _overlay;
    NodePool* _timeBursts = nullptr;

    Handle<MagnetItem> _magnet;
    PairMatchItemList _pulledItems;
    Handle<Widget> _extraTime;
    Handle<ParticleSpawner> _extraTimePowerUpParticleSpawner;
    Tween _extraTimeUpdateSecondsSequence;
    bool _magnetUsed = false;
    bool _timerUsed = false;

    float _magnetPosY = 8;         // height of the magnet's path
    float _magnetOffsetZ = 2;      // the path runs this far in front of the tray's centre
    float _magnetShowOffsetX = 6;  // it comes in from this far beyond the left wall
    float _magnetHideOffsetX = 6;  // and leaves to this far beyond the right wall
    float _extraTimeShowInitialScale = 0.04f;
    float _extraTimeShowTargetScale = 1.4f;
    float _extraTimeCollectTargetScale = 0.2f;
};

}  // namespace tandix
