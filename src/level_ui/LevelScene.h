#pragma once

#include <cstdint>
#include <optional>

#include "platform/runtime/Component.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class Camera;

enum class GameStates : std::uint8_t { BeforeGame, InGame, AfterGame };

/// The level as its screens see it: what they read of the level in play, the screens through which they reach each
/// other, and what they ask of the scene. GamePlaySceneController runs the level and fills it in.
class LevelScene : public Component {
public:
    // Set when the scene is built, before the first frame.
    class GameplayUI* GameplayUI = nullptr;
    class ResumeGameController* ResumeGameController = nullptr;
    Camera* GameCamera = nullptr;  // the one that shows the tray

    GameStates CurrentState = GameStates::BeforeGame;
    int CurrentCountdownSeconds = 0;
    int FreezeCountdownSeconds = 0;
    int ComboAmount = 1;
    float ComboLeftTime = 0;  // seconds until the combo falls back to 1

    /// Also stops or restarts game time.
    virtual void SetGamePaused(bool isPaused) = 0;
    virtual void PauseGameWithUI(bool showAnimation) = 0;
    virtual bool IsCountdownFreezed() const = 0;
    /// The clock and the touches wait. Also drops the item being dragged.
    virtual void SetCountdownOnHold(bool isOnHold) = 0;
    virtual void IncrementEyeBreakTimes() = 0;
    /// The jolt with which play resumes.
    virtual void PlayEffectsAfterDelay(float delay) = 0;
    /// Does nothing unless the outline hint is switched on.
    virtual void StartPairOutlineHintCountdown() = 0;
    /// Wins a level in play whose last pairs left without being reported.
    virtual void FinishIfTrayIsEmpty() = 0;

    /// The pairs still to be played; none before the tray is built.
    virtual std::optional<int> RemainingMatchCount() const = 0;
    /// Where in the world a merged pair meets, from which its stars set off.
    virtual Vec3 MergePosition() const = 0;
    /// Flies the UFO of that tier over the tray. `fromTimeOut` is for a UFO bought during play, which no booster
    /// follows.
    virtual void StartUseCrownRushUfo(CrownRushTiers tier, Action onUseCrownRushUfo, bool fromTimeOut) = 0;
};

}  // namespace tandix
