#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/ui/LayoutRules.h"

namespace tandix {

class Canvas;
class Painter;

/// Endless motion that draws the eye. It is only drawn: the node does not move.
enum class Idle { None, Pulse, Bob, Wiggle, Spin };

/// A finger on a widget. Positions are in canvas units.
struct Drag {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    Vec2 position{0};
    Vec2 delta{0};
    Vec2 velocity{0};  // units a second
};

/// A rectangle of the interface; one per node. Its own space has the origin at its centre, with y up.
/// Layout decides where it rests. The node's local position is an offset from there, and the node's scale and rotation
/// apply about the pivot, so every node tween works on it.
class Widget : public Component {
public:
    ~Widget() override;

    // Children

    /// Takes in what a builder made and returns it: `_list->Add(Label("Hi"))`, `auto* row = Add(View<RankRow>())`.
    template <class Builder>
    auto* Add(const Builder& built) {
        if (built.Get()) Content().Attach(*built.Get());
        return built.Get();
    }
    /// Makes `child` its last child, drawn on top.
    void Attach(Widget& child);
    /// Removes every child of `Content()`.
    void Clear();
    /// Hides it now and destroys it at the end of the frame.
    void Remove();
    Widget* ParentWidget() const;
    /// The active ones, back to front.
    const std::vector<Widget*>& ChildWidgets();
    Canvas* GetCanvas();

    // State. Alpha and the two input flags hold for the whole subtree.

    /// The node's name, by which tools find a button.
    void SetWidgetName(std::string name) { GetNode().name = std::move(name); }

    /// A hidden widget's node is inactive, and it takes no room.
    void SetVisible(bool visible) { SetActive(visible); }
    bool IsVisible() const { return IsActive(); }
    void SetAlpha(float alpha) { _alpha = alpha; }
    float Alpha() const { return _alpha; }
    Tween TweenAlpha(float to, float seconds);
    /// Controls that are not interactable still stop touches, but ignore them. A button turns grey.
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsInteractable() const { return _interactable; }
    bool IsInteractableInHierarchy() const;
    /// False lets touches pass through the whole subtree.
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }
    bool BlocksInput() const { return _blocksInput; }
    /// A solid widget's own rectangle stops touches. Controls, dialogs and dimmers are solid.
    void SetSolid(bool solid) { _solid = solid; }
    /// Cuts off whatever its children draw outside it.
    void SetMasked(bool masked) { _masked = masked; }
    bool IsMasked() const { return _masked; }
    /// Drains the colour from the whole subtree.
    void SetGrey(bool grey) { _grey = grey; }
    void SetIdle(Idle idle) { _idle = idle; }

    // Input. Each setter replaces the earlier handler and makes the widget solid.

    void SetOnTap(Action handler);
    /// Called with true when a finger goes down on it, and with false when that press ends in any way.
    void SetOnPress(Callback<bool> handler);
    void SetOnDrag(Callback<const Drag&> handler);
    bool IsTappable() const { return _tappable; }

    // Layout

    const LayoutRules& Rules() const { return _rules; }
    /// For changing the rules: `EditRules().gap = 12`.
    LayoutRules& EditRules();
    void SetSize(Vec2 size);
    void SetWidth(float width) { EditRules().width = width; }
    void SetHeight(float height) { EditRules().height = height; }
    void FillParent();
    /// Takes it out of the parent's flow and puts its `ownAnchor` on the parent's `anchor`, plus the offset.
    void SetAnchor(Vec2 anchor, Vec2 ownAnchor, Vec2 offset = Vec2(0));
    /// The node's local position.
    void SetOffset(Vec2 offset) { GetNode().SetLocalPosition({offset, 0}); }
    Vec2 GetOffset() const { return GetNode().LocalPosition(); }
    void SetScale(float scale) { GetNode().SetLocalScale(scale); }
    /// Degrees, anticlockwise.
    void SetRotation(float degrees) { GetNode().SetLocalEuler({0, 0, degrees}); }

    // Geometry; each brings the layout up to date first. Canvas space is the same for all canvases: units from the
    // centre of the screen, y up. Screen space is that of `Input` and `Camera`.

    Vec2 GetSize();
    Vec2 CanvasPosition();
    Box CanvasBox();
    Vec2 ScreenPosition();
    /// Its centre in the space of a widget around it, however that one is scaled.
    Vec2 PositionIn(const Widget& ancestor);
    Vec2 LocalToCanvas(Vec2 local);
    Vec2 CanvasToLocal(Vec2 canvasPoint);
    /// The node position that puts its centre on a canvas point: the target of a `TweenLocalMove` that flies there.
    Vec3 OffsetTo(Vec2 canvasPoint);
    Vec3 OffsetTo(Widget& target) { return OffsetTo(target.CanvasPosition()); }
    void MoveTo(Vec2 canvasPoint);

protected:
    /// A view makes its children here, once, when it is created. What a builder made and nothing took is added to it.
    virtual void BuildLayout() {}
    /// Where added children go.
    virtual Widget& Content() { return *this; }

    /// Paints behind, then over, the children, in its own space.
    virtual void Draw(Painter&) {}
    virtual void DrawOver(Painter&) {}
    /// Motion that is only drawn, such as the squash of a button.
    virtual Affine Pose() const;
    virtual bool LooksGrey() const { return _grey; }
    virtual bool ShowsChildren() const { return true; }

    /// The size of its content without the padding, when it may be `widthLimit` wide.
    virtual Measurement MeasureContent(float widthLimit);
    virtual void ArrangeContent(const Box& area);
    /// How far its children are moved from where they were laid out.
    virtual Vec2 ContentShift() const { return Vec2(0); }
    void Invalidate();
    /// Its rectangle in its own space, as last laid out.
    Box Bounds() const { return Box::Around(Vec2(0), _size); }
    void UpdateLayout();

    virtual bool IsSolidAt(Vec2 /*local*/) { return _solid; }
    /// A finger went down on it or inside it. True keeps that touch from being a tap.
    virtual bool CatchTouch() { return false; }
    virtual void HandlePress(bool down) { _onPress(down); }
    virtual void HandleTap(Vec2 /*local*/) { _onTap(); }
    virtual bool WantsDrag(Axis) const { return _draggable; }
    virtual void HandleDrag(const Drag& drag) { _onDrag(drag); }
    /// Notches, positive away from the user. True when it was used.
    virtual bool HandleWheel(float /*notches*/) { return false; }
    void MakeTappable() { _solid = _tappable = true; }

private:
    friend class FlowLayout;
    friend class Inspector;
    friend class TouchRouter;
    friend class UiSystem;

    struct CachedMeasurement {
        float widthLimit = -1;
        Measurement result;
    };

    void OnAttached() final;
    void OnChildrenChanged() final;

    Measurement Measure(float widthLimit);
    void Place(Vec2 center, Vec2 size, float fitScale);
    Affine ToParent() const;
    Affine ToCanvas() const;
    void Paint(Painter& painter);
    void PaintChildren(Painter& painter);
    Widget* HitTest(Vec2 parentPoint);

    LayoutRules _rules;
    Handle<Widget> _listedBy;  // whose `_children` it was last put in
    std::vector<Widget*> _children;
    std::array<CachedMeasurement, 3> _measurements;
    Vec2 _center{0};
    Vec2 _size{0};
    float _fitScale = 1;  // below 1 when it was shrunk to fit its parent
    float _alpha = 1;
    float _lastDrawnScale = 0;
    bool _wasStill = false;  // as its frame was first painted
    uint64_t _serial = 0;    // order of creation
    Idle _idle = Idle::None;
    Action _onTap;
    Callback<bool> _onPress;
    Callback<const Drag&> _onDrag;
    bool _childrenStale = true;
    bool _needsArranging = true;
    bool _interactable = true;
    bool _blocksInput = true;
    bool _solid = false;
    bool _tappable = false;
    bool _draggable = false;
    bool _masked = false;
    bool _grey = false;
};

}  // namespace tandix
