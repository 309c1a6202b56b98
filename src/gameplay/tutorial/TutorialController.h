#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;
class Canvas;
class Level;
class Widget;

/// The hand that slides from the tutorial's first item to the match point, again and again, until the player picks
/// something up. It moves in the world and is drawn flat over it.
class TutorialController : public Component {
public:
    TutorialController(const Camera& camera, const Node& target) : _camera(camera), _targetTransform(target) {}

    void ShowTutorial(const Level& level);
    void HideTutorial();
    bool IsTutorialShowed() const { return _isTutorialShowed; }
    /// Showing, and not under a popup.
    bool IsHandOnScreen() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void InitializeVariables();
    void StartHandSequence(const Node& from, const Node& to);
    void StopHandSequence(bool completeSequence);
    void SetTutorialStatus(bool isActive);
    void SetTutorialHandStatus(bool isActive);
    Vec3 HandPositionOver(const Node& node) const;
    void PlaceHand(Vec3 position);

    const Camera& _camera;
    const Node& _targetTransform;
    Handle<Canvas> _canvas;
    Handle<Widget> _tutorial;
    Handle<Widget> _handSpriteRenderer;
    bool _isTutorialShowed = false;
    Tween _tutorialSequence;
    float _handMovePosY = 1;
    Vec3 _handMoveOffset{0.2f, 0, -1.2f};  // puts the fingertip, not the palm, on the spot
};

}  // namespace tandix
