#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The two columns of buttons down the main page's edges, hanging from its top corners. When either column is longer
/// than the room, the two are scaled down alike, so that the buttons on both sides keep one size and none reaches
/// below the room.
class SideColumns : public Widget {
public:
    /// Each handle is bound to its column, which the menu fills.
    SideColumns(Handle<Widget>& left, Handle<Widget>& right) : _left(left), _right(right) {}

private:
    void BuildLayout() override;
    void ArrangeContent(const Box& area) override;

    Handle<Widget>& _left;
    Handle<Widget>& _right;
};

}  // namespace tandix
