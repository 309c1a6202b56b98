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

private:
    void OnCreate() override;
    void OnUpdate() override;
    void StartHandSequence(const Node& from, const Node& to);
    void PlaceHand(Vec3 position);

    const Camera& _camera;
    const Node& _targetTransform;
    Handle<Canvas> _canvas;
    Handle<Widget> _tutorial;
    Handle<Widget> _caption;
    Handle<Widget> _hand;
    Tween _tutorialSequence;
    bool _isTutorialShowed = false;
};

}  // namespace tandix
