#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class Camera;
class Texture;

/// Shows 3D objects inside its rectangle: whatever hangs under `Stage()`, which no other camera sees.
class ModelWidget : public Widget {
public:
    /// Models around its origin, up to about one unit across, fill the view.
    Node& Stage() { return *_stage; }
    /// Looks at the stage from the front and a little above.
    Camera& GetCamera() { return *_camera; }
    /// Moves the camera so that something this many units across fills the view.
    void Frame(float extent);
    /// How many pixels along each side the picture has for each pixel it is shown at: more smooths the edges of a
    /// small model that animates, at the square of the cost. A view shown still at its size needs no more than 1.
    void SetOversampling(float times) { _oversampling = times; }

private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void Draw(Painter& painter) override;

    std::shared_ptr<Texture> _picture;
    glm::ivec2 _pixels{0};
    float _oversampling = 1.5f;
    Handle<Node> _set;
    Handle<Node> _stage;
    Handle<Camera> _camera;
};

}  // namespace tandix
