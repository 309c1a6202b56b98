/*
 * Takes a snapshot of what the canvases show: buttons, texts, how labels look, and where named
 * widgets are. The constructor walks each tree once, with Visit passing transform, clip, alpha and
 * state down and returning the extent of what shows. Questions of what lies over a label wait
 * until the walk is done, as they need the complete draw order and list of covers. Boxes are kept
 * in canvas space during the walk and reported in pixels from the top left.
 */
#include "platform/ui/Inspector.h"

#include <algorithm>

#include "platform/runtime/Screen.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/PagerWidget.h"
#include "platform/ui/widgets/PanelWidget.h"
#include "platform/ui/widgets/PictureWidget.h"

namespace tandix {
namespace {

// A widget fainter than this is skipped together with its subtree.
constexpr float FaintestAlpha = 0.02f;
constexpr float EdgeTolerance = 2;
// Tried in order, so the middle is preferred as the tap point and places near the edges serve when
// it is covered.
constexpr Vec2 ProbePoints[] = {{0.5f, 0.5f}, {0.5f, 0.1f}, {0.5f, 0.9f}, {0.1f, 0.5f}, {0.9f, 0.5f}, {0.04f, 0.03f}};
// Where a text's box must be hidden for the text not to show: its middle and towards each side.
constexpr Vec2 TextProbePoints[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}};

bool IsOpaqueAt(const Widget& widget, Vec2 local) {
    if (const auto* panel = dynamic_cast<const PanelWidget*>(&widget)) return panel->IsOpaqueAt(local);
    if (const auto* picture = dynamic_cast<const PictureWidget*>(&widget)) return picture->IsOpaqueAt(local);
    // Other kinds of widget never count as hiding what is behind them.
    return false;
}

Vec2 FromTopLeft(Vec2 canvasPoint) {
    const Vec2 pixel = Canvas::ToScreen(canvasPoint);
    // On a screen 1920 high, a point 1900 above the bottom is 20 below the top.
    return {pixel.x, Screen::Size().y - pixel.y};
}

/// The box around both; an empty one leaves the other as it is.
Box Around(const Box& a, const Box& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

Box FromTopLeft(const Box& canvasBox) {
    // Turning y round swaps top and bottom, so the top left corner becomes the new `min`.
    return {FromTopLeft(canvasBox.At(Anchor::TopLeft)), FromTopLeft(canvasBox.At(Anchor::BottomRight))};
}

bool LeavesSafeArea(const Box& box) {
    const Box safe = Canvas::SafeInsets().Shrink(Box::Around(Vec2(0), Canvas::ScreenSize()));
    // Something as wide as the safe area and at least half as high is taken for a background,
    // which may run under the notches.
    const bool isBackdrop = box.Size().x >= safe.Size().x - EdgeTolerance && box.Size().y >= safe.Size().y / 2;
    const Box allowed = safe.Grown(EdgeTolerance);
    return !isBackdrop && !(allowed.Contains(box.min) && allowed.Contains(box.max));
}

}  // namespace

// Passed by value, so what a widget changes reaches its descendants but not its siblings.
struct Inspector::Context {
    Affine toCanvas;
    Box clip;
    float alpha = 1;
    bool interactable = true;
    bool inScroll = false;
    // An index and not a pointer, so it stays good while `_buttons` grows.
    std::optional<size_t> button;  // the innermost one around
};

Inspector::Inspector() {
    for (Canvas* canvas : Global<UiSystem>().Canvases())
        Visit(*canvas, {.clip = Box::Around(Vec2(0), Canvas::ScreenSize())});
    // A button's texts come from its whole subtree, so they are joined after the walk.
    for (InspectedButton& button : _buttons) button.text = text::Join(button.texts, " ");
    for (size_t i = 0; i < _looks.size(); ++i) {
        // `_looks`, `_labels` and `_lookBoxes` are filled together by AddLook and share their
        // indices. IsCovered takes the box in pixels, IsDrawnOver in canvas space.
        _looks[i].covered = IsCovered(*_labels[i], _looks[i].rect);
        _looks[i].drawnOver = IsDrawnOver(*_labels[i], _lookBoxes[i]);
    }
}

Box Inspector::Visit(Widget& widget, Context context) {
    context.toCanvas = context.toCanvas * widget.ToParent();
    context.alpha *= widget.Alpha();
    context.interactable &= widget.IsInteractable();
    if (context.alpha < FaintestAlpha || context.toCanvas.Scale() < 0.01f) return {};

    // Numbers widgets as they are visited, parents before children. Covers are added in the same
    // order, which IsDrawnOver's binary search needs.
    _drawOrder.emplace(&widget, _drawOrder.size());
    const Box box = context.toCanvas.Apply(widget.Bounds());
    // Scrolled content counts as showing even outside the clip, since it can be brought into view.
    const bool shows = context.inScroll || !box.Within(context.clip).IsEmpty();
    const bool mayHide = dynamic_cast<PanelWidget*>(&widget) || dynamic_cast<PictureWidget*>(&widget);
    if (mayHide && context.alpha >= OpaqueAlpha && !box.Within(context.clip).IsEmpty())
        _covers.push_back({&widget, context.toCanvas.Inverse(), context.clip, _drawOrder.size() - 1});
    if (widget.IsTappable() && shows) {
        // AddButton appends exactly one entry, so the current size is its index. Set before the
        // children are visited, it makes their texts part of this button.
        context.button = _buttons.size();
        AddButton(widget, context);
    }
    if (auto* label = dynamic_cast<LabelWidget*>(&widget); label && shows && !label->ShownText().empty()) {
        _texts.push_back(label->ShownText());
        if (context.button) _buttons[*context.button].texts.push_back(_texts.back());
        if (!label->Fits()) _clipped.push_back(_texts.back());
        AddLook(*label, context);
    }

    const std::string& name = widget.GetNode().name;
    // The entry is reserved before the children add theirs, so outer widgets come first. Its box
    // is filled in by index once the extent is known.
    const size_t named = _named.size();
    if (!name.empty()) _named.emplace_back(name, Box{});
    Box extent = box.Within(context.clip);
    // Without a mask, children may stick out of a widget that is itself out of view, so they are
    // visited anyway.
    if (widget.ShowsChildren() && (!widget.IsMasked() || shows)) {
        // The mask stays where the widget is while its content moves, so the clip is narrowed
        // before the shift is applied.
        if (widget.IsMasked()) context.clip = context.clip.Within(box);
        context.inScroll |= dynamic_cast<ScrollWidget*>(&widget) != nullptr;
        context.toCanvas = context.toCanvas * Affine{.origin = widget.ContentShift()};
        for (Widget* child : widget.ChildWidgets()) extent = Around(extent, Visit(*child, context));
    }
    if (!name.empty()) _named[named].second = extent.IsEmpty() ? Box{} : FromTopLeft(extent);
    return extent.IsEmpty() ? Box{} : extent;
}

std::optional<Box> Inspector::ShownBox(std::string_view name) const {
    // Several widgets may share a name; the first visited with a visible part wins.
    for (const auto& [widgetName, box] : _named) {
        if (widgetName == name && !box.IsEmpty()) return box;
    }
    return std::nullopt;
}

void Inspector::AddButton(Widget& widget, const Context& context) {
    const Box box = context.toCanvas.Apply(widget.Bounds());
    const Box shown = box.Within(context.clip);
    const auto* probe = std::ranges::find_if(ProbePoints, [&](Vec2 fraction) {
        // The point must hit this very widget: if a child or something on top takes the touch
        // there, the next point is tried.
        return !shown.IsEmpty() && Global<UiSystem>().WidgetAt(shown.At(fraction)) == &widget;
    });
    const auto* asButton = dynamic_cast<ButtonWidget*>(&widget);

    InspectedButton& button = _buttons.emplace_back();
    button.widget = widget;
    button.name = widget.GetNode().name;
    button.rect = FromTopLeft(box);
    button.enabled = context.interactable && !(asButton && asButton->IsLoading());
    button.covered = probe == std::end(ProbePoints);
    // A button that no probe reaches still reports the middle of its whole box.
    button.tapPoint = FromTopLeft(button.covered ? box.Center() : shown.At(*probe));
    button.scrolledAway = context.inScroll && button.covered;
    if (!context.inScroll && LeavesSafeArea(box)) _clipped.push_back("#" + button.name);
}

void Inspector::AddLook(LabelWidget& label, const Context& context) {
    const TextStyle& style = label.Style();
    const Box box = context.toCanvas.Apply(label.TextBox()).Within(context.clip);
    if (box.IsEmpty()) return;  // scrolled away
    // The text is already in `_texts` when nothing of its box is visible, but it then gets no
    // look.
    _labels.push_back(&label);
    _lookBoxes.push_back(box);
    _looks.push_back(
        {.text = _texts.back(),
         .rect = FromTopLeft(box),
         .size = label.ShownSize() * context.toCanvas.Scale() * Canvas::PixelsPerUnit(),
         .fill = style.fill,
         .outline = style.outline > 0 && style.outlineColor.a > 0 ? std::optional(style.outlineColor) : std::nullopt,
         .heavy = style.heavy,
         .alpha = context.alpha,
         .enabled = context.interactable && (!context.button || _buttons[*context.button].enabled)});
}

bool Inspector::IsCovered(Widget& label, const Box& rect) const {
    const Widget* hit =
        Global<UiSystem>().WidgetAt(Canvas::FromScreen({rect.Center().x, Screen::Size().y - rect.Center().y}));
    // A touch that reaches the label or one of its ancestors, such as its own button, means
    // nothing lies between.
    if (!hit) return false;
    for (const Widget* outer = &label; outer; outer = outer->ParentWidget()) {
        if (outer == hit) return false;
    }
    const auto hitOrder = _drawOrder.find(hit);
    // A hit widget drawn before the label is behind it, and one the walk skipped has no place in
    // the order. Neither covers it.
    return hitOrder != _drawOrder.end() && hitOrder->second > _drawOrder.at(&label);
}

bool Inspector::IsDrawnOver(const Widget& label, const Box& box) const {
    const size_t labelOrder = _drawOrder.at(&label);
    // Finds the first cover drawn after the label; earlier ones are behind it.
    const auto later = std::ranges::upper_bound(_covers, labelOrder, {}, &Cover::order);
    // Different covers may hide different points, but one visible point is enough for the text to
    // count as showing.
    return std::ranges::all_of(TextProbePoints, [&](Vec2 fraction) {
        const Vec2 point = box.At(fraction);
        return std::any_of(later, _covers.end(), [&](const Cover& cover) {
            return cover.clip.Contains(point) && IsOpaqueAt(*cover.widget, cover.toLocal.Apply(point));
        });
    });
}

void Inspector::ScrollIntoView(Widget& widget) {
    // Climbs to the root, so nested pagers and scrolls are each set. A pager needs its direct
    // child on the path, which is `inner`, while a scroll gets the widget itself.
    for (Widget* inner = &widget; Widget* outer = inner->ParentWidget(); inner = outer) {
        if (auto* pager = dynamic_cast<PagerWidget*>(outer)) {
            const auto& pages = pager->ChildWidgets();
            pager->SetPage(static_cast<int>(std::ranges::find(pages, inner) - pages.begin()), false);
        } else if (auto* scroll = dynamic_cast<ScrollWidget*>(outer)) {
            scroll->ScrollTo(widget);
        }
    }
}

}  // namespace tandix
