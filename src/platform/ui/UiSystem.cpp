/*
 * Creates nodes for new widgets, builds them, and keeps the canvases in order for painting and
 * touches. A node starts under an inactive workshop node; once a widget's `BuildLayout` has run,
 * whatever was made there and still sits in the workshop becomes its child. `Canvases` sorts for
 * both users: `Paint` goes back to front, `WidgetAt` the other way, so the topmost canvas answers
 * first.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <tuple>

#include "platform/runtime/Application.h"
#include "platform/runtime/Scenes.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Canvas.h"

namespace tandix {

Node& NewWidgetNode() {
    return Global<UiSystem>().NewNode();
}

UiSystem::UiSystem() {
    Application::Frame().OnInput.Add(this, [this] { _router.Update(); });
}

Node& UiSystem::NewNode() {
    if (!_workshop) {
        _workshop = Scenes::PersistentRoot().AddChild("WidgetWorkshop");
        _workshop->SetActive(false);
    }
    return _workshop->AddChild();
}

void UiSystem::Build(Widget& widget) {
    if (auto* canvas = dynamic_cast<Canvas*>(&widget)) _canvases.emplace_back(canvas);
    widget._serial = ++_widgetsMade;
    // Builds nest, so this call handles only the entries from here on; those before it belong to
    // outer builds still running.
    const size_t first = _newborn.size();
    ++_buildDepth;
    widget.BuildLayout();
    for (size_t i = first; i < _newborn.size(); ++i) {
        Widget* made = _newborn[i];
        if (made && made->GetNode().Parent() == _workshop.Get()) AdoptInOrder(widget.Content(), *made);
    }
    _newborn.resize(first);
    // Only a nested build reports its widget, since at depth 0 no outer view could adopt it.
    if (--_buildDepth > 0) _newborn.emplace_back(widget);
}

void UiSystem::AdoptInOrder(Widget& parent, Widget& child) {
    parent.Attach(child);
    const auto& siblings = parent.GetNode().Children();
    // Keeps siblings in order of creation: with serials 3, 4, 7, a child with 5 goes in at index
    // 2. The `>=` lets the child match itself when no sibling is younger.
    const auto younger = std::ranges::find_if(siblings, [&](const auto& node) {
        const Widget* sibling = node->template Find<Widget>();
        return sibling && sibling->_serial >= child._serial;
    });
    child.GetNode().SetSiblingIndex(static_cast<int>(younger - siblings.begin()));
}

std::vector<Canvas*> UiSystem::Canvases() {
    std::erase_if(_canvases, [](const Handle<Canvas>& canvas) { return !canvas; });
    std::vector<Canvas*> active;
    for (Canvas* canvas : _canvases) {
        if (!canvas->IsActiveAndEnabled()) continue;
        canvas->UpdateLayout();
        active.push_back(canvas);
    }
    std::ranges::sort(active, {}, [](const Canvas* canvas) {
        return std::tuple(canvas->SortOrder(), canvas->OrderInLayer(), canvas->_serial);
    });
    return active;
}

Widget* UiSystem::WidgetAt(Vec2 canvasPoint) {
    const std::vector<Canvas*> canvases = Canvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Widget* hit = (*canvas)->HitTest(canvasPoint)) return hit;
    }
    return nullptr;
}

void UiSystem::Paint(Painter& painter) {
    for (Canvas* canvas : Canvases()) canvas->Paint(painter);
}

}  // namespace tandix
