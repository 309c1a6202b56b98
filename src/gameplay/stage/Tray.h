#pragma once

#include <array>

#include "gameplay/match/TrayLimits.h"
#include "platform/runtime/Component.h"

namespace tandix {

class Camera;
class DirectionalLight;

/// The tray as it is seen and as physics knows it; it also keeps itself framed in the camera.
///
/// The heap lies in a pit. Between the pit and the near wall is the apron, where the match point stands: an unseen,
/// slippery slope that returns whatever is dropped on it, and that items cannot reach until they have been picked.
class Tray : public Component {
public:
    enum Side { Left, Right, Top, Bottom };

    Tray(Camera& camera, DirectionalLight& light) : _camera(camera), _light(light) {}

    /// The x and z of the pit's floor.
    static Rect PitWithin(const TrayLimits::Sides& borders);

    void Arrange(const TrayLimits::Sides& borders);
    /// Moving the side walls narrows the visible tray with them.
    Node& Wall(Side side) const { return *_walls[side]; }
    bool IsOnApron(Vec3 position) const { return position.z < _pit.y; }

private:
    void OnAttached() override;
    void OnLateUpdate() override;
    void BuildSolids();
    void BuildModel();
    void FrameCamera();

    Camera& _camera;
    DirectionalLight& _light;
    std::array<Node*, 4> _walls{};
    Node* _model = nullptr;
    Rect _pit;  // x and z of the floor, before any narrowing
    Vec2 _builtSize{0};
};

}  // namespace tandix
