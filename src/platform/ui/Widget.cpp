/*
 * Lays out, paints and hit-tests a tree of widgets. A change of rules or children marks the widget
 * and the ancestors that list it as stale; the next layout runs down from the root, where
 * `Measure` finds a size, `Place` stores it and `ArrangeContent` positions what is inside.
 * Geometry queries bring the layout up to date and then chain `ToParent` up through the parents.
 * Painting and hit-testing share those transforms and the cached child list, one walking it
 * forwards and the other backwards, so what is drawn on top is hit first.
 */
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

// Below this alpha a widget and its subtree are neither painted nor hit.
constexpr float InvisibleAlpha = 0.004f;
/// How far outside a mask a child may lie and still reach into it with a shadow or a pinned part.
constexpr float OverhangUnits = 240;

}  // namespace

Widget::~Widget() {
    // The lister's `_children` may still hold a raw pointer to this widget; marking it stale
    // forces a rebuild before `ChildWidgets` hands it out again.
    if (_listedBy) _listedBy->OnChildrenChanged();
}

void Widget::OnAttached() {
    if (Widget* parent = ParentWidget()) parent->OnChildrenChanged();
    Global<UiSystem>().Build(*this);
}

void Widget::OnChildrenChanged() {
    _childrenStale = true;
    Invalidate();
}

void Widget::Attach(Widget& child) {
    child.GetNode().SetParent(GetNode());
}

void Widget::Clear() {
    Content().GetNode().DestroyChildren();
}

void Widget::Remove() {
    DestroyNode();
    SetActive(false);
}

Widget* Widget::ParentWidget() const {
    const Node* parent = GetNode().Parent();
    return parent ? parent->Find<Widget>() : nullptr;
}

const std::vector<Widget*>& Widget::ChildWidgets() {
    if (!std::exchange(_childrenStale, false)) return _children;
    _children.clear();
    for (const auto& node : GetNode().Children()) {
        Widget* child = node->IsActive() ? node->Find<Widget>() : nullptr;
        // A nested canvas is left out because `UiSystem` paints and hit-tests each active canvas
        // by itself.
        if (!child || dynamic_cast<Canvas*>(child)) continue;
        child->_listedBy = this;
        _children.push_back(child);
    }
    return _children;
}

Canvas* Widget::GetCanvas() {
    return GetNode().FindInParents<Canvas>();
}

Tween Widget::TweenAlpha(float to, float seconds) {
    return Tween::To(this, [this] { return _alpha; }, [this](float alpha) { _alpha = alpha; }, to, seconds);
}

bool Widget::IsInteractableInHierarchy() const {
    const Widget* parent = ParentWidget();
    return _interactable && (!parent || parent->IsInteractableInHierarchy());
}

void Widget::SetOnTap(Action handler) {
    _onTap = std::move(handler);
    MakeTappable();
}

void Widget::SetOnPress(Callback<bool> handler) {
    _onPress = std::move(handler);
    MakeTappable();
}

void Widget::SetOnDrag(Callback<const Drag&> handler) {
    _onDrag = std::move(handler);
    // Solid, so that `HitTest` can return it; a drag handler alone does not make it tappable.
    _solid = _draggable = true;
}

// Layout

LayoutRules& Widget::EditRules() {
    Invalidate();
    return _rules;
}

void Widget::SetSize(Vec2 size) {
    SetWidth(size.x);
    SetHeight(size.y);
}

void Widget::FillParent() {
    LayoutRules& rules = EditRules();
    rules.fillWidth = rules.fillHeight = true;
    // A fixed width or height would win over the fill flags, so both are cleared.
    rules.width = rules.height = std::nullopt;
}

void Widget::SetAnchor(Vec2 anchor, Vec2 ownAnchor, Vec2 offset) {
    LayoutRules& rules = EditRules();
    rules.floating = true;
    rules.anchor = anchor;
    rules.ownAnchor = ownAnchor;
    rules.anchorOffset = offset;
}

void Widget::Invalidate() {
    // Ancestors drop their measurements too, since their sizes may depend on this one. The climb
    // ends where `_listedBy` is no longer the node's real parent, so a former parent is left
    // alone.
    for (Widget* widget = this; widget;) {
        widget->_needsArranging = true;
        widget->_measurements = {};
        Widget* parent = widget->_listedBy;
        widget = parent && &parent->GetNode() == widget->GetNode().Parent() ? parent : nullptr;
    }
}

Measurement Widget::MeasureContent(float widthLimit) {
    return FlowLayout(*this).Measure(widthLimit);
}

void Widget::ArrangeContent(const Box& area) {
    FlowLayout(*this).Arrange(area);
}

Measurement Widget::Measure(float widthLimit) {
    // The clamp at zero also keeps `room` from matching -1, the mark of an empty cache slot.
    const float room = std::max(0.0f, _rules.width.value_or(std::min(widthLimit, _rules.maxSize.x)));
    const auto cached = std::ranges::find(_measurements, room, &CachedMeasurement::widthLimit);
    if (cached != _measurements.end()) return cached->result;

    const Vec2 padding = _rules.padding.Total();
    Measurement result = _rules.width && _rules.height ? Measurement{} : MeasureContent(room - padding.x);
    // With 300 of room, padding totals of 20 by 10 and content of 100 by 40, this is 120 by 50. A
    // least width of 150 then gives 150, but only 130 if that is all the room there is.
    const Vec2 wanted = result.size + padding;
    const bool takesRoom = _rules.width || (_rules.fillWidth && room != Unbounded);
    // The least width gives way to the room there is, so that wide buttons can share a row.
    result.size.x = takesRoom ? room : std::max(wanted.x, std::min(_rules.minSize.x, room));
    result.size.y = _rules.height.value_or(std::min(std::max(wanted.y, _rules.minSize.y), _rules.maxSize.y));
    // Slack is the height it can still give up: wanted 50 with slack 15 could go down to 35, but a
    // least height of 45 leaves 5.
    const float leastHeight = std::max(wanted.y - result.slack, _rules.minSize.y);
    result.slack = _rules.height ? 0 : std::max(0.0f, result.size.y - leastHeight);

    std::shift_right(_measurements.begin(), _measurements.end(), 1);
    _measurements.front() = {room, result};
    return result;
}

void Widget::Place(Vec2 center, Vec2 size, float fitScale) {
    _center = center;
    _fitScale = fitScale;
    // A new centre or scale leaves the inside as it was, so only a new size or a stale mark
    // rearranges it. The mark is cleared before `ArrangeContent`, so an `Invalidate` made during
    // it is kept for the next pass.
    if (!std::exchange(_needsArranging, false) && size == _size) return;
    _size = size;
    ArrangeContent(_rules.padding.Shrink(Bounds()));
}

void Widget::UpdateLayout() {
    Widget* parent = dynamic_cast<Canvas*>(this) ? nullptr : ParentWidget();
    if (parent) parent->UpdateLayout();
    // An active child relies on its parent's pass, just run, to place it.
    if (parent && IsActive()) return;
    // A root. One that is hidden, or not added yet, is laid out alone so that it can be asked its size.
    if (dynamic_cast<Canvas*>(this)) {
        Place(Vec2(0), Canvas::ScreenSize(), 1);
    } else if (parent && _rules.floating) {
        FlowLayout::ArrangeFloating(*this, parent->Bounds());
    } else if (_needsArranging) {
        const Vec2 room = parent ? parent->_rules.padding.Shrink(parent->Bounds()).Size() : Canvas::ScreenSize();
        const Vec2 size = Measure(room.x).size;
        Place(_center, {size.x, _rules.fillHeight && !_rules.height ? room.y : size.y}, _fitScale);
    }
}

// Geometry

Affine Widget::ToParent() const {
    const Node& node = GetNode();
    const Quat rotation = node.LocalRotation();
    // For a turn about z alone, z and w are the sine and cosine of half the angle: at 90 degrees
    // both are about 0.707, `atan2` gives 45, and doubling restores 90.
    const float radians = rotation.z == 0 ? 0 : 2 * std::atan2(rotation.z, rotation.w);
    const Vec2 pivot = Bounds().At(_rules.pivot);
    Affine transform =
        Affine::From(_center + GetOffset() + pivot * _fitScale, radians, Vec2(node.LocalScale()) * _fitScale);
    // Moves the origin so that the pivot stays put under the node's scale and rotation. With the
    // pivot at x = 50, centre 0 and scale 2, the origin goes from 50 to -50, and the pivot still
    // lands on 50.
    transform.origin = transform.Apply(-pivot);
    return transform;
}

Affine Widget::ToCanvas() const {
    const Widget* parent = dynamic_cast<const Canvas*>(this) ? nullptr : ParentWidget();
    return parent ? parent->ToCanvas() * Affine{.origin = parent->ContentShift()} * ToParent() : ToParent();
}

Vec2 Widget::GetSize() {
    UpdateLayout();
    return _size;
}

Vec2 Widget::CanvasPosition() {
    return LocalToCanvas(Vec2(0));
}

Box Widget::CanvasBox() {
    UpdateLayout();
    return ToCanvas().Apply(Bounds());
}

Vec2 Widget::ScreenPosition() {
    return Canvas::ToScreen(CanvasPosition());
}

Vec2 Widget::PositionIn(const Widget& ancestor) {
    UpdateLayout();
    Vec2 point(0);
    // Stops before the ancestor's own transform, so its scale does not count, though its content
    // shift does. If `ancestor` is not above this widget, the result is in the topmost widget's
    // space.
    for (const Widget* inner = this; inner != &ancestor && inner->ParentWidget(); inner = inner->ParentWidget()) {
        point = inner->ToParent().Apply(point) + inner->ParentWidget()->ContentShift();
    }
    return point;
}

Vec2 Widget::LocalToCanvas(Vec2 local) {
    UpdateLayout();
    return ToCanvas().Apply(local);
}

Vec2 Widget::CanvasToLocal(Vec2 canvasPoint) {
    UpdateLayout();
    return ToCanvas().Inverse().Apply(canvasPoint);
}

Vec3 Widget::OffsetTo(Vec2 canvasPoint) {
    UpdateLayout();
    Widget* parent = ParentWidget();
    const Vec2 target = parent ? parent->CanvasToLocal(canvasPoint) - parent->ContentShift() : canvasPoint;
    // `ToParent().origin` is the present centre with the offset included, so only the difference
    // is added: offset 10, centre 60 and target 100 give 50.
    return {GetOffset() + target - ToParent().origin, 0};
}

void Widget::MoveTo(Vec2 canvasPoint) {
    SetOffset(OffsetTo(canvasPoint));
}

Widget* Widget::HitTest(Vec2 parentPoint) {
    if (!_blocksInput || _alpha < InvisibleAlpha) return nullptr;
    const Vec2 local = ToParent().Inverse().Apply(parentPoint);
    const bool inside = Bounds().Contains(local);
    // Children may stick out of an unmasked widget and still be hit, so an outside point ends the
    // search only under a mask.
    if (_masked && !inside) return nullptr;
    const auto& children = ChildWidgets();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Widget* hit = (*child)->HitTest(local - ContentShift())) return hit;
    }
    return inside && IsSolidAt(local) ? this : nullptr;
}

// Drawing

Affine Widget::Pose() const {
    if (_idle == Idle::None) return {};
    const auto wave = [](float seconds) { return std::sin(2 * Pi * Cycle(seconds)); };
    switch (_idle) {
        case Idle::Pulse: return Affine::From(Vec2(0), 0, Vec2(1.02f + 0.03f * wave(1.3f)));
        case Idle::Bob: return {.origin = {0, 12 * wave(2.2f)}};
        // The slow wave gates the fast one: the factor is above zero only while the slow wave
        // exceeds 0.5, so it shakes in bursts and rests between them.
        case Idle::Wiggle: return Affine::From(Vec2(0), 0.13f * wave(0.25f) * std::max(0.0f, wave(2) * 2 - 1), Vec2(1));
        default: return Affine::From(Vec2(0), -2 * Pi * Cycle(1.2f), Vec2(1));
    }
}

void Widget::Paint(Painter& painter) {
    if (_alpha < InvisibleAlpha) return;
    const Painter::Scope scope(painter);
    painter.Transform(ToParent() * Pose());
    const float scale = painter.PixelScale();
    if (scale < 1e-3f) return;
    painter.Fade(_alpha);
    if (LooksGrey()) painter.DrainColor();
    // A frame painted again, once the pictures it asked for are drawn, keeps what its first painting found.
    if (!painter.IsRepaint()) _wasStill = std::exchange(_lastDrawnScale, scale) == scale && _idle == Idle::None;
    // `_wasStill` needs the same pixel scale as at the last drawing and no idle motion.
    painter.ChooseDetail(_fitScale, _wasStill);

    Draw(painter);
    if (ShowsChildren()) PaintChildren(painter);
    DrawOver(painter);
}

void Widget::PaintChildren(Painter& painter) {
    // This call also refreshes `_children`, which the loop below reads directly.
    if (ChildWidgets().empty()) return;
    // A scope of its own keeps the clip and the shift from reaching `DrawOver`.
    const Painter::Scope scope(painter);
    if (_masked) {
        if (!painter.IsInSight(Bounds())) return;
        painter.Clip(Bounds());
    }
    painter.Transform({.origin = ContentShift()});
    for (Widget* child : _children) {
        // Floating children are painted however far out they lie; the others are skipped once even
        // their grown box is out of sight.
        const bool mayBeFarOut = _masked && !child->_rules.floating;
        if (mayBeFarOut && !painter.IsInSight(child->ToParent().Apply(child->Bounds()).Grown(OverhangUnits))) continue;
        child->Paint(painter);
    }
}

}  // namespace tandix
