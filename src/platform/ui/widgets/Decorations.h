#pragma once

#include "platform/ui/Styles.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// 0 to 1. Decoration takes its chance from here, and so leaves the game's alone.
float Noise(uint32_t seed);

/// The patterned ground of a screen.
class GroundWidget : public Widget {
public:
    explicit GroundWidget(Gradient colors) : _colors(colors) {}

    void SetColors(Gradient colors) { _colors = colors; }

private:
    void Draw(Painter& painter) override;

    Gradient _colors;
};

/// A slowly turning sunburst, to stand behind a prize.
class RaysWidget : public Widget {
public:
    explicit RaysWidget(Color color) : _color(color) {}

    void SetColor(Color color) { _color = color; }

private:
    void Draw(Painter& painter) override;

    Color _color;
};

class SpinnerWidget : public Widget {
public:
    explicit SpinnerWidget(Color color) : _color(color) {}

    static void DrawSpinner(Painter& painter, Vec2 center, float diameter, Color color);

private:
    void Draw(Painter& painter) override;

    Color _color;
};

/// Stars that twinkle here and there in its rectangle.
class SparklesWidget : public Widget {
public:
    static void DrawSparkle(Painter& painter, Vec2 center, float size, Color color);

private:
    void Draw(Painter& painter) override;
};

/// A widget that a function paints, for one-off shapes (include platform/ui/draw/Painter.h).
class DrawingWidget : public Widget {
public:
    explicit DrawingWidget(Callback<Painter&, const Box&> paint) : _paint(std::move(paint)) {}

private:
    void Draw(Painter& painter) override { _paint(painter, Bounds()); }

    Callback<Painter&, const Box&> _paint;
};

}  // namespace tandix
