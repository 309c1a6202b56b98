#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class Camera;

/// Hands a scene's camera to the billboard SDK.
class GadsmeCameraInit : public Component {
public:
    explicit GadsmeCameraInit(Camera& mainCamera) : _mainCamera(mainCamera) {}

    static void OnGamePhaseChange(Camera& camera);

private:
    void OnStart() override;

    Camera& _mainCamera;
};

}  // namespace tandix
