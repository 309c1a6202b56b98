#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class Ui;

/// A node for a new widget. It stays inactive in the hierarchy until something adds it.
Node& NewWidgetNode();

/// A widget in the making, with the modifiers that all widgets share. Builders are cheap to copy, and are meant to be
/// added in the frame they were made in.
template <class Self, class W>
class Builder {
public:
    Builder() = default;
    explicit Builder(W* widget) : _widget(widget) {}

    W* Get() const { return _widget; }
    W* operator->() const { return _widget; }

    /// Keeps a handle for later.
    template <class T>
    Self Bind(Handle<T>& handle) const {
        handle = As<T>();
        return Me();
    }
    /// Appends a handle to the list.
    template <class T>
    Self Bind(std::vector<Handle<T>>& handles) const {
        handles.emplace_back(As<T>());
        return Me();
    }
    Self Named(std::string name) const { return Do(&Widget::SetWidgetName, std::move(name)); }
    Self Hidden(bool hidden = true) const { return Do(&Widget::SetVisible, !hidden); }
    /// Adds one more child, such as a pinned badge.
    template <class Child>
    Self With(const Child& child) const {
        _widget->Add(child);
        return Me();
    }

    // Size
    Self Size(float side) const { return Size(side, side); }
    Self Size(float width, float height) const { return Do(&Widget::SetSize, Vec2(width, height)); }
    Self Width(float width) const { return Do(&Widget::SetWidth, width); }
    Self Height(float height) const { return Do(&Widget::SetHeight, height); }
    Self MinSize(float width, float height) const { return Set(Edit().minSize, Vec2(width, height)); }
    Self MaxWidth(float width) const { return Set(Edit().maxSize.x, width); }
    Self MaxHeight(float height) const { return Set(Edit().maxSize.y, height); }
    Self FillWidth() const { return Set(Edit().fillWidth, true); }
    Self FillHeight() const { return Set(Edit().fillHeight, true); }
    /// Takes all the room inside the parent's padding; in a row or column, all that is left.
    Self Fill() const { return Do(&Widget::FillParent); }
    Self Grow(float share = 1) const { return Set(Edit().grow, share); }

    // Place. The first three take no room, and ignore the parent's flow and padding.
    /// Inside the parent, against that edge or corner.
    Self At(Vec2 anchor, float x = 0, float y = 0) const { return Do(&Widget::SetAnchor, anchor, anchor, Vec2(x, y)); }
    /// With its centre on that point of the parent.
    Self Pin(Vec2 anchor, float x = 0, float y = 0) const {
        return Do(&Widget::SetAnchor, anchor, Anchor::Center, Vec2(x, y));
    }
    /// Over the whole parent.
    Self Cover(Insets margin = {}) const {
        _widget->FillParent();
        Edit().floating = true;
        return Margin(margin);
    }
    Self Margin(Insets margin) const { return Set(Edit().margin, margin); }
    Self AlignSelf(Align align) const { return Set(Edit().alignSelf, align); }
    Self Offset(float x, float y) const { return Do(&Widget::SetOffset, Vec2(x, y)); }
    Self Pivot(Vec2 pivot) const { return Set(Edit().pivot, pivot); }
    Self Scale(float scale) const { return Do(&Widget::SetScale, scale); }
    Self Rotation(float degrees) const { return Do(&Widget::SetRotation, degrees); }

    // Children
    Self Padding(Insets padding) const { return Set(Edit().padding, padding); }
    Self Gap(float gap) const { return Set(Edit().gap, gap); }
    /// Across the flow.
    Self AlignItems(Align align) const { return Set(Edit().alignItems, align); }
    /// Along the flow.
    Self Justify(Align align) const { return Set(Edit().justify, align); }
    /// Turns a panel's column into a row.
    Self Horizontal() const { return Set(Edit().flow, Flow::Row); }
    Self Vertical() const { return Set(Edit().flow, Flow::Column); }

    // Look
    Self Alpha(float alpha) const { return Do(&Widget::SetAlpha, alpha); }
    Self Grey(bool grey = true) const { return Do(&Widget::SetGrey, grey); }
    Self Masked() const { return Do(&Widget::SetMasked, true); }
    Self Pulse() const { return Do(&Widget::SetIdle, Idle::Pulse); }
    Self Bob() const { return Do(&Widget::SetIdle, Idle::Bob); }
    Self Wiggle() const { return Do(&Widget::SetIdle, Idle::Wiggle); }
    Self Spin() const { return Do(&Widget::SetIdle, Idle::Spin); }

    // Input. Handlers are `(this, &X::Method)` or `(this, lambda)`.
    template <class Owner, class Handler>
    Self OnTap(Owner* owner, Handler handler) const {
        return OnTap(Action{owner, std::move(handler)});
    }
    Self OnTap(Action handler) const { return Do(&Widget::SetOnTap, std::move(handler)); }
    template <class Owner, class Handler>
    Self OnPress(Owner* owner, Handler handler) const {
        return Do(&Widget::SetOnPress, Callback<bool>{owner, std::move(handler)});
    }
    template <class Owner, class Handler>
    Self OnDrag(Owner* owner, Handler handler) const {
        return Do(&Widget::SetOnDrag, Callback<const Drag&>{owner, std::move(handler)});
    }
    Self Disabled(bool disabled = true) const { return Do(&Widget::SetInteractable, !disabled); }
    Self Solid() const { return Do(&Widget::SetSolid, true); }
    Self NoInput() const { return Do(&Widget::SetBlocksInput, false); }

protected:
    template <class Method, class... Args>
    Self Do(Method method, Args&&... args) const {
        (_widget->*method)(static_cast<Args&&>(args)...);
        return Me();
    }

private:
    Self Me() const { return Self(_widget); }
    LayoutRules& Edit() const { return _widget->EditRules(); }

    template <class Field, class Value>
    Self Set(Field& field, const Value& value) const {
        field = value;
        return Me();
    }

    template <class T>
    T* As() const {
        if constexpr (std::is_same_v<W, Widget> && !std::is_same_v<T, Widget>) {
            return dynamic_cast<T*>(_widget);
        } else {
            return _widget;
        }
    }

    W* _widget = nullptr;
};

/// Any built widget. An empty one, `Ui()`, is skipped by whatever it is added to, and takes no modifiers.
class Ui : public Builder<Ui, Widget> {
public:
    using Builder::Builder;

    template <class Self, class W>
    Ui(const Builder<Self, W>& built) : Builder(built.Get()) {}
};

using UiList = std::vector<Ui>;

template <class W>
class ViewUi : public Builder<ViewUi<W>, W> {
public:
    using Builder<ViewUi<W>, W>::Builder;
};

/// Makes a widget of any class, passing the arguments to its constructor.
template <class W, class... Args>
ViewUi<W> View(Args&&... args) {
    return ViewUi<W>(&NewWidgetNode().Add<W>(static_cast<Args&&>(args)...));
}

}  // namespace tandix
