#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;
class Widget;

/// On a very tall screen, widens the camera and pulls the HUD's panels inwards when the scene starts.
class GameplayUltraWideScaler : public Component {
public:
    // Canvas units.
    static constexpr float TopPanelShift = 36;
    static constexpr float BottomPanelShift = 25;

    explicit GameplayUltraWideScaler(Camera& gameplayCamera) : _gameplayCamera(gameplayCamera) {}

    void SetPanels(Widget* topPanel, Widget* bottomPanel);

private:
    void OnStart() override;

    Camera& _gameplayCamera;
    Handle<Widget> _topPanel;
    Handle<Widget> _bottomPanel;
};

}  // namespace tandix
