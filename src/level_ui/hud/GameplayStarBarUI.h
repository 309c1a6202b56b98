#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class LevelScene;

/// Where stars set off from: the match point, or the clock.
enum class CollectStarPlaces { InGame, EndGame };

/// The HUD's star counter. It counts the stars that have flown into it; the scene's controller has the true total.
class GameplayStarBarUI : public Widget {
public:
    static constexpr float Width = 270;

    explicit GameplayStarBarUI(LevelScene& scene) : _scene(scene) {}

    void PrepareGameplayStarBarUI() { SetCollectedStarCount(0); }
    /// Stars that are still in the air are dropped.
    void SetCollectedStarCount(int collectedStarCount);
    /// The text only: the next star to arrive counts on from the old number.
    void SetStarCountText(int starCount);

    // Each flies one star, also while the game is paused.
    void CollectStar(CollectStarPlaces collectStarPlace);
    /// The star is worth `starMultiplier`.
    void CollectStarWithStarMultiplier(CollectStarPlaces collectStarPlace, float starMultiplier, float sizeMultiplier);
    /// From a point of the 3D world.
    void CollectStarFromGivenPosition(Vec3 starPosition, Action onComplete, float delay);

private:
    void BuildLayout() override;
    void FlyStar(CollectStarPlaces collectStarPlace, float value, float sizeMultiplier, bool isPlain);
    Vec2 ToCanvas(Vec3 worldPosition) const;
    Vec2 StartOf(CollectStarPlaces place) const;
    /// A plain star counts one on the shown count; a worth of its own rounds the running value instead.
    void OnStarArrived(float value, bool isPlain);

    LevelScene& _scene;
    Handle<Widget> _starImage, _flyingStars;
    Handle<LabelWidget> _starCountText;
    int _collectedStarCount = 0;
    float _collectedStarValue = 0;
};

}  // namespace tandix
