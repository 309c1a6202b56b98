#pragma once

#include <vector>

#include "platform/ui/TouchRouter.h"

namespace tandix {

class Canvas;
class Painter;

/// What the canvases of one engine share. Only the kit itself uses it.
class UiSystem : public Object {
public:
    UiSystem();

    Node& NewNode();
    /// Runs a new widget's `BuildLayout`, and gives it whatever was built there and not added to anything.
    void Build(Widget& widget);

    /// The active ones, laid out, back to front.
    std::vector<Canvas*> Canvases();
    /// The widget that stops a touch at this canvas point, or null.
    Widget* WidgetAt(Vec2 canvasPoint);
    void Paint(Painter& painter);

private:
    static void AdoptInOrder(Widget& parent, Widget& child);

    std::vector<Handle<Canvas>> _canvases;
    Handle<Node> _workshop;                // the inactive parent of widgets that were not added yet
    std::vector<Handle<Widget>> _newborn;  // made by the `BuildLayout` calls now running
    int _buildDepth = 0;
    uint64_t _widgetsMade = 0;
    TouchRouter _router;
};

}  // namespace tandix
