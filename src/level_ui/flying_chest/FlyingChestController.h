#pragma once

#include <cstdint>

#include "ads/rewarded/VideoWatcher.h"
#include "platform/tween/Tween.h"

namespace tandix {

class FlyingChestItem;
class LevelScene;
class ParticlesWidget;

/// The edge of the screen that the chest is flying to.
enum class FlyingChestDirections : std::uint8_t { None, Top, Bottom, Right, Left };

/// A chest that drifts across a level and pays for one video, once per player level. It makes its own canvas.
class FlyingChestController : public Component {
public:
    explicit FlyingChestController(LevelScene& scene) : _scene(scene) {}

    bool IsShowFlyingRewardAvailable() const;
    void ShowFlyingChestItem();
    /// The flight counts as on until it is reset.
    void HideFlyingChestItem(bool immediate);
    void ResetFlyingChestItem();

    /// Seconds for a leg of that many units.
    static float GetFlightDuration(float distance);

private:
    void OnCreate() override;
    Task Fly();
    Vec2 DrawNextTarget(Vec2 from);
    void WobbleBubble();
    void PopBubble();
    void StopEffects();
    void OnTouchDown();
    void OnVideoWatched();

    LevelScene& _scene;
    Handle<FlyingChestItem> _chest;
    Handle<ParticlesWidget> _bubbleParticles;
    VideoWatcher _video;
    TaskHandle _flight;
    // Flight targets, on the canvas with its origin at the centre.
    Vec2 _currentFlyPos{0};
    Vec2 _previousFlyPos{0};
    FlyingChestDirections _currentFlyingChestDirection = FlyingChestDirections::None;
    bool _isFlyingChestItemShowed = false;
};

}  // namespace tandix
