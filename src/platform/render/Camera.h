#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/Listed.h"
#include "platform/render/Texture.h"

namespace tandix {

class RenderTarget;

/// What lies behind everything: a vertical gradient with a faint pattern of diamonds.
struct Backdrop {
    Color top = Color::Hex(0x7d4ee0);
    Color bottom = Color::Hex(0x4a32a6);
    float pattern = 0.025f;  // how much lighter and darker the diamonds are
    float diamondsAcross = 7.5f;
};

/// Looks along its node's +z. It draws while it is enabled; a disabled one still measures.
/// Screen points are pixels from the bottom left.
class Camera : public Listed<Camera> {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera that draws to the screen, or null.
    static Camera* Main();

    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height
    /// Slides the picture without turning the camera; 1 is half the view's width or height.
    Vec2 lensShift{0};
    float nearClip = 0.5f;
    float farClip = 100;
    uint32_t cullingMask = ~0u;  // bit n shows layer n
    Rect viewport{0, 0, 1, 1};   // fractions of the screen
    int order = 0;               // higher draws later
    /// Without one, what was drawn before shows through.
    std::optional<Backdrop> backdrop;

    /// Shows just what is at and below `root`, lit from the camera's side; other cameras no longer show it.
    void ShowOnly(Node* root) { _subtree = root; }
    const Node* Subtree() const { return _subtree; }
    /// Draws into a premultiplied texture from now on instead of the screen. The texture stays the same object when
    /// this is called again with another size.
    TexturePtr DrawToTexture(int width, int height);
    RenderTarget* Target() const { return _target.get(); }
    /// Whether the renderer has drawn what it sees at least once.
    bool HasBeenDrawn() const { return _hasBeenDrawn; }

    /// Sets the field of view (or size) and the lens shift so that the points appear as large as they fit, centred in
    /// `area`, given in fractions of the view.
    void Frame(const std::vector<Vec3>& worldPoints, const Rect& area = {0, 0, 1, 1});

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// Where the ray through the point meets the level plane at that height.
    Vec3 ScreenPointAtHeight(Vec2 point, float height) const;
    Vec2 WorldToScreen(Vec3 point) const;

private:
    friend class Renderer;

    Rect PixelArea() const;

    Handle<Node> _subtree;
    std::unique_ptr<RenderTarget> _target;
    bool _hasBeenDrawn = false;
};

}  // namespace tandix
