#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace tandix {

/// Sort orders, back to front. Add a little to go between two.
namespace CanvasLayer {
inline constexpr int Scene = 0;
inline constexpr int Hud = 100;
inline constexpr int Popups = 200;
inline constexpr int Effects = 300;  // flying rewards, confetti
inline constexpr int Toast = 400;
inline constexpr int Curtain = 500;
inline constexpr int System = 600;  // what the device or an SDK shows over the game
}  // namespace CanvasLayer

/// The root of a tree of widgets. It covers the screen, scaled so that 1080 x 1920 units always fit its safe area.
class Canvas : public Widget {
public:
    explicit Canvas(int sortOrder) : _sortOrder(sortOrder) {}

    /// A canvas on a new child of `parent`, with which it lives and hides.
    static Canvas* Create(Node& parent, int sortOrder, std::string name = "Canvas");

    /// The part of the screen clear of notches. Among the canvas's children it stands where it was first asked for.
    Widget& SafeArea();
    /// Which layer of `CanvasLayer` the canvas draws in; higher draws later.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int sortOrder) { _sortOrder = sortOrder; }
    /// Among the canvases of one layer, higher draws later; those of equal order draw in the order they were made.
    int OrderInLayer() const { return _orderInLayer; }
    void SetOrderInLayer(int order) { _orderInLayer = order; }

    static float PixelsPerUnit();
    /// The whole screen, in units.
    static Vec2 ScreenSize();
    /// How far the safe area is from each edge of the screen, in units.
    static Insets SafeInsets();
    /// Between the pixels of `Input` and `Camera::WorldToScreen` and canvas space.
    static Vec2 FromScreen(Vec2 pixel);
    static Vec2 ToScreen(Vec2 canvasPoint);
    /// Whether a touch at this pixel would be stopped by a widget of any canvas.
    static bool IsOverWidget(Vec2 pixel);

private:
    int _sortOrder = 0;
    int _orderInLayer = 0;
    Handle<Widget> _safeArea;
};

}  // namespace tandix
