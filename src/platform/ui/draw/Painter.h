#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Styles.h"
#include "platform/ui/draw/Atlas.h"

namespace tandix {

/// How far real time is through a cycle of that many seconds, from 0 to 1.
float Cycle(float seconds);

/// Collects a frame of widgets into as few batches of textured triangles as it can. Everything is one of the atlas's
/// sprites times a colour, which is the cheapest thing a software renderer can fill. Needs no GL context.
class Painter {
    struct State {
        Affine toPixels;
        Box clip;  // pixels
        float alpha = 1;
        float restScale = 1;  // pixels a unit, leaving animation aside
        float detail = 1;     // pixels a unit that sprites are made for
        bool still = true;
        bool grey = false;
    };

public:
    struct Vertex {
        Vec2 position;  // pixels from the bottom left
        Vec2 uv;
        Color32 color;  // premultiplied
        float grey = 0;
    };

    struct Batch {
        const Texture* texture = nullptr;
        Box clip;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    struct Corner {
        Vec2 position;
        Color color;
        Vec2 uv{0};  // 0 to 1 across the sprite, y up
    };

    /// Undoes, at its end, the changes of state made since its start.
    class Scope {
    public:
        explicit Scope(Painter& painter) : _painter(painter), _saved(painter._state) {}
        Scope(const Scope&) = delete;
        ~Scope() { _painter._state = _saved; }

    private:
        Painter& _painter;
        State _saved;
    };

    /// Starts a frame, with the origin in the middle of the target.
    void Begin(Vec2 targetPixels, float pixelsPerUnit);
    /// Throws away what this frame painted so far, to paint it again.
    void Repaint();
    bool IsRepaint() const { return _isRepaint; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

    /// True when the widgets leave nothing of the cameras' picture to be seen.
    bool HidesScene() const { return _hidesScene; }

    // State

    void Transform(const Affine& inner) { _state.toPixels = _state.toPixels * inner; }
    void Fade(float alpha) { _state.alpha *= Clamp01(alpha); }
    void DrainColor() { _state.grey = true; }
    void Clip(const Box& box) { _state.clip = _state.clip.Within(_state.toPixels.Apply(box)); }
    /// What stands still is drawn pixel for pixel. What is being scaled keeps the sprites it has at rest.
    void ChooseDetail(float fitScale, bool still);
    float PixelScale() const { return _state.toPixels.Scale(); }
    float Detail() const { return _state.detail; }
    /// Still too faint or too small, as it comes in, to be missed for a frame: its new sprites may be drawn behind it.
    bool IsFaint() const;
    bool IsInSight(const Box& box) const { return !_state.toPixels.Apply(box).Within(_state.clip).IsEmpty(); }
    /// The nearest point that lies on the pixel grid, where that makes the picture sharper.
    Vec2 Snap(Vec2 point) const;
    Atlas& GetAtlas() { return _atlas; }

    // Shapes

    /// Call before painting all of a box in opaque colours. If it fills the screen, what lies below is not drawn.
    void Occlude(const Box& box);
    void DrawPanel(const Box& box, const PanelStyle& style, Color tint = Color::White());
    /// As large as fits the box in its own shape.
    void DrawImage(const Image& image, const Box& box, Color tint = Color::White());
    void DrawSprite(const Sprite& sprite, const Box& box, Gradient color, const Box& part = {Vec2(0), Vec2(1)});
    /// Stretches the middle. `corner` is in units, `spriteCorner` in fractions of the sprite.
    void DrawSliced(const Sprite& sprite, const Box& box, Vec2 corner, Vec2 spriteCorner, Color tint);
    void FillBox(const Box& box, Gradient color);
    void FillDisc(Vec2 center, float radius, Color color);
    /// A convex shape with smooth edges.
    void FillPolygon(std::span<const Vec2> points, Color color);
    /// Angles are degrees, anticlockwise from the right.
    void FillSector(Vec2 center, float radius, float from, float to, Color color);
    /// With round ends.
    void DrawLine(Vec2 from, Vec2 to, float width, Color color);
    /// Triangles around the first corner, with hard edges; plain colour without a sprite.
    void DrawFan(std::span<const Corner> corners, const Sprite* sprite = nullptr);
    void DrawQuad(const std::array<Corner, 4>& corners, const Sprite* sprite = nullptr) { DrawFan(corners, sprite); }

    /// The picture, made for showing at `size` units.
    Sprite SpriteOf(const Image& image, Vec2 size);

private:
    void Discard();
    Batch& BatchFor(const Texture* texture);

    State _state;
    State _first;  // as the frame began
    bool _isRepaint = false;
    Box _screen;  // pixels
    bool _hidesScene = false;
    Atlas _atlas;
    std::vector<Vertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
};

}  // namespace tandix
