#pragma once

#include <vector>

#include "platform/ui/LayoutRules.h"

namespace tandix {

class Widget;

/// One pass over a widget's children by its flow. Widths go down the tree and heights come back up. What does not fit
/// first gives up its slack and is then scaled down, so nothing is ever cut off.
class FlowLayout {
public:
    explicit FlowLayout(Widget& parent);

    Measurement Measure(float widthLimit);
    /// `area` is what lies inside the parent's padding.
    void Arrange(const Box& area);
    /// Gives each child the whole of `area`, moved right by `step` from one to the next.
    void ArrangePages(const Box& area, float step);
    Measurement MeasureStack(float widthLimit);
    static void ArrangeFloating(Widget& child, const Box& frame);

private:
    struct Item {
        Widget* widget = nullptr;
        Measurement wish;  // margins included
        float grow = 0;
    };

    static Measurement Ask(Widget& child, float widthLimit);

    float Gaps(size_t count) const;
    float Total(int axis) const;
    float CellWidth(float width) const;
    Measurement MeasureColumn(float widthLimit);
    Measurement MeasureRow(float widthLimit);
    Measurement MeasureGrid(float widthLimit);
    void ShareWidth(float room);
    void ShareHeight(float room);
    void ArrangeLine(const Box& area, int axis);
    void ArrangeGrid(const Box& area);
    void PlaceInCell(Widget& child, const Box& cell, Vec2 alignment, Vec2 origin = Vec2(0), float scale = 1) const;

    const LayoutRules& _rules;
    std::vector<Item> _items;
    std::vector<Widget*> _floating;
};

}  // namespace tandix
