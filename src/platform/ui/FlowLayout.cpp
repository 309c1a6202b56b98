/*
 * Measures and places the children of one widget as a stack, row, column or grid. The constructor
 * sets floating children apart; the others become items whose wishes the measuring methods fill
 * in. Arrange measures again at the final width, because the placing methods read those wishes,
 * and then hands a cell per item to PlaceInCell. Floating children come last and have no influence
 * on the others. Positions are relative to the parent, with y pointing up, so columns and grids
 * run towards smaller y.
 */
#include "platform/ui/FlowLayout.h"

#include <algorithm>

#include "platform/ui/Widget.h"

namespace tandix {
namespace {

constexpr int X = 0;
constexpr int Y = 1;
// Overshoot up to this much is left unscaled, so rounding errors don't shrink a child.
constexpr float Tolerance = 0.5f;
// The least width offered to a flexible child of a crowded row, even if the row then overflows and
// is scaled down as a whole.
constexpr float NarrowestShare = 80;
/// What a pinned widget may spread over, however small its parent.
constexpr float PinnedWidthLimit = 1000;

/// How far from the left, or from the top.
float Fraction(Align align) {
    // Relies on the order of the enum: Start, Center and End become 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

/// The scale that brings `wanted` down to `room`.
float Shrinkage(float wanted, float room) {
    // 200 into 100 gives 0.5. Taking at least 1 for the room keeps the scale above zero when the
    // room is zero or negative.
    return wanted > room + Tolerance ? std::max(room, 1.0f) / wanted : 1;
}

float GrowShare(const LayoutRules& child, Flow flow) {
    // A size given along the flow rules out growing, and an explicit `grow` wins over filling,
    // which counts as a share of 1.
    if (flow != Flow::Row && flow != Flow::Column) return 0;
    if (flow == Flow::Row ? child.width : child.height) return 0;
    const bool fills = flow == Flow::Row ? child.fillWidth : child.fillHeight;
    return child.grow > 0 ? child.grow : fills ? 1 : 0;
}

}  // namespace

// Keeps a reference to the rules and bare pointers to the children, so it must not outlive them.
FlowLayout::FlowLayout(Widget& parent) : _rules(parent.Rules()) {
    _items.reserve(parent.ChildWidgets().size());
    for (Widget* child : parent.ChildWidgets()) {
        if (child->Rules().floating) {
            _floating.push_back(child);
        } else {
            _items.push_back({child, {}, GrowShare(child->Rules(), _rules.flow)});
        }
    }
}

Measurement FlowLayout::Ask(Widget& child, float widthLimit) {
    // The child is asked without its margins, which are then added back, so wishes can be summed
    // directly.
    const Vec2 margin = child.Rules().margin.Total();
    Measurement wish = child.Measure(widthLimit - margin.x);
    wish.size += margin;
    return wish;
}

float FlowLayout::Gaps(size_t count) const {
    // Three children with a gap of 10 need 20. The test also keeps `count - 1` from wrapping round
    // at zero.
    return count > 1 ? _rules.gap * static_cast<float>(count - 1) : 0;
}

float FlowLayout::Total(int axis) const {
    float total = Gaps(_items.size());
    for (const Item& item : _items) total += item.wish.size[axis];
    return total;
}

float FlowLayout::CellWidth(float width) const {
    // A width of 320 with three columns and a gap of 10 gives (320 - 20) / 3 = 100. Needs at least
    // one column.
    return (width - Gaps(_rules.columns)) / static_cast<float>(_rules.columns);
}

Measurement FlowLayout::Measure(float widthLimit) {
    switch (_rules.flow) {
        case Flow::Column: return MeasureColumn(widthLimit);
        case Flow::Row: return MeasureRow(widthLimit);
        case Flow::Grid: return MeasureGrid(widthLimit);
        default: return MeasureStack(widthLimit);
    }
}

Measurement FlowLayout::MeasureStack(float widthLimit) {
    const auto fills = [](const Item& item) {
        return item.widget->Rules().fillWidth && item.widget->Rules().fillHeight;
    };
    Measurement result;
    // Children that fill both ways take their size from the stack and so can't give it one. If
    // there are no others, the stack is hollow. `all_of` holds for an empty list too, so a stack
    // with nothing but floating children is hollow, while one without children is not.
    result.hollow = std::ranges::all_of(_items, fills) && _items.size() + _floating.size() > 0;
    float leastHeight = 0;
    for (const Item& item : _items) {
        if (fills(item) && !result.hollow) continue;
        const Measurement wish = Ask(*item.widget, widthLimit);
        result.size = glm::max(result.size, wish.size);
        leastHeight = std::max(leastHeight, wish.size.y - wish.slack);
    }
    // The stack can shrink until the tallest least height stops it: heights of 100 with slack 30
    // and 80 with none leave 80, a slack of 20.
    result.slack = result.size.y - leastHeight;
    return result;
}

Measurement FlowLayout::MeasureColumn(float widthLimit) {
    Measurement result;
    for (Item& item : _items) {
        item.wish = Ask(*item.widget, widthLimit);
        // A child that stays too wide counts as already scaled down, height included: 200 x 100
        // under a limit of 100 counts as 100 x 50.
        item.wish.size *= Shrinkage(item.wish.size.x, widthLimit);
        result.size.x = std::max(result.size.x, item.wish.size.x);
        result.slack += item.wish.slack;
    }
    result.size.y = Total(Y);
    return result;
}

Measurement FlowLayout::MeasureRow(float widthLimit) {
    for (Item& item : _items) item.wish = Ask(*item.widget, widthLimit);
    const bool grows = std::ranges::any_of(_items, [](const Item& item) { return item.grow > 0; });
    // Without a limit there is no rest to share, so growing children then keep the width they wish
    // for.
    const bool takesAll = widthLimit != Unbounded && (grows || Total(X) > widthLimit + Tolerance);
    if (takesAll) ShareWidth(widthLimit);

    Measurement result;
    result.size.x = takesAll ? std::max(Total(X), widthLimit) : Total(X);
    float leastHeight = 0;
    for (const Item& item : _items) {
        result.size.y = std::max(result.size.y, item.wish.size.y);
        leastHeight = std::max(leastHeight, item.wish.size.y - item.wish.slack);
    }
    result.slack = result.size.y - leastHeight;
    return result;
}

// Fixed children are served first, then the others from the narrowest up, each with at most an equal part of what is
// left. Growing children share the rest.
void FlowLayout::ShareWidth(float room) {
    room -= Gaps(_items.size());
    std::vector<Item*> flexible;
    float shares = 0;
    bool growersNeedRoom = false;
    for (Item& item : _items) {
        if (item.grow > 0) {
            shares += item.grow;
            // Growing children with content of their own count together as one more claimant, so
            // the flexible ones can't use up the whole row before them.
            growersNeedRoom |= item.wish.size.x > 0;
        } else if (item.widget->Rules().width) {
            room -= item.wish.size.x;
        } else {
            flexible.push_back(&item);
        }
    }

    // Children of equal width are ordered by address, which within `_items` is their order in the
    // row, so the outcome is repeatable.
    std::ranges::sort(flexible, {}, [](const Item* item) { return std::pair(item->wish.size.x, item); });
    auto claimants = static_cast<float>(flexible.size() + (growersNeedRoom ? 1 : 0));
    for (Item* item : flexible) {
        // What a narrow child leaves goes to the wider ones. With room for 300 and wishes of 50,
        // 100 and 400, the parts are 100, then 250 / 2 = 125, then 150, and just the last child is
        // asked again.
        const float part = std::max(room / claimants--, NarrowestShare);
        if (item->wish.size.x > part) item->wish = Ask(*item->widget, part);
        room -= item->wish.size.x;
    }
    for (Item& item : _items) {
        if (item.grow == 0) continue;
        // With 300 left, shares of 1 and 2 get 100 and 200. When little or nothing is left, a
        // child still gets its wish up to NarrowestShare.
        const float part = std::max(room * item.grow / shares, std::min(item.wish.size.x, NarrowestShare));
        item.wish = Ask(*item.widget, part);
        // The child holds its whole part even if it wishes for less, so that the row is filled.
        item.wish.size.x = part;
    }
}

void FlowLayout::ShareHeight(float room) {
    float shares = 0;
    float slack = 0;
    for (Item& item : _items) {
        // A growing child starts from its least height and wins the rest back from the spare room.
        // This must happen before the spare is worked out.
        if (item.grow > 0) item.wish.size.y -= std::exchange(item.wish.slack, 0);
        shares += item.grow;
        slack += item.wish.slack;
    }
    const float spare = room - Total(Y);
    for (Item& item : _items) {
        if (spare > 0 && shares > 0) item.wish.size.y += spare * item.grow / shares;
        // The shortage is split in proportion to slack: 20 too much with slacks of 30 and 10 takes
        // 15 and 5. What slack can't cover is left for ArrangeLine to scale away.
        if (spare < 0 && slack > 0) item.wish.size.y -= item.wish.slack * std::min(1.0f, -spare / slack);
    }
}

// Leaves every item wishing for the size of its cell.
Measurement FlowLayout::MeasureGrid(float widthLimit) {
    const auto columns = static_cast<size_t>(_rules.columns);
    const float cellLimit = CellWidth(widthLimit);
    float cellWidth = 0;
    for (Item& item : _items) {
        item.wish = Ask(*item.widget, cellLimit);
        item.wish.size *= Shrinkage(item.wish.size.x, cellLimit);
        cellWidth = std::max(cellWidth, item.wish.size.x);
    }

    Measurement result;
    // The row count rounds up: seven items in three columns give (7 + 2) / 3 = 3 rows.
    result.size = {cellWidth * static_cast<float>(columns) + Gaps(columns),
                   Gaps((_items.size() + columns - 1) / columns)};
    for (size_t first = 0; first < _items.size(); first += columns) {
        const size_t end = std::min(first + columns, _items.size());
        float height = 0;
        for (size_t i = first; i < end; ++i) height = std::max(height, _items[i].wish.size.y);
        // ArrangeGrid later reads a row's height from its first item, so the tallest height has to
        // be written back to the whole row.
        for (size_t i = first; i < end; ++i) _items[i].wish.size = {cellWidth, height};
        result.size.y += height;
    }
    return result;
}

void FlowLayout::Arrange(const Box& area) {
    switch (_rules.flow) {
        case Flow::Column:
            // The order matters: heights follow from widths, and ArrangeLine needs the heights
            // that ShareHeight settles.
            MeasureColumn(area.Size().x);
            ShareHeight(area.Size().y);
            ArrangeLine(area, Y);
            break;
        case Flow::Row:
            MeasureRow(area.Size().x);
            ArrangeLine(area, X);
            break;
        case Flow::Grid: ArrangeGrid(area); break;
        case Flow::Stack:
            for (const Item& item : _items) {
                const Align across = item.widget->Rules().alignSelf.value_or(_rules.alignItems);
                PlaceInCell(*item.widget, area, {Fraction(across), Fraction(_rules.justify)});
            }
            break;
    }
    const Insets& padding = _rules.padding;
    // Floating children are pinned to the parent's full box, so the padding is added back.
    const Box frame{area.min - Vec2(padding.left, padding.bottom), area.max + Vec2(padding.right, padding.top)};
    for (Widget* child : _floating) ArrangeFloating(*child, frame);
}

void FlowLayout::ArrangePages(const Box& area, float step) {
    // Pages are placed by moving the origin, so they share one cell. Floating children are not
    // placed here.
    Vec2 origin(0);
    for (const Item& item : _items) {
        PlaceInCell(*item.widget, area, Vec2(0.5f), origin);
        origin.x += step;
    }
}

void FlowLayout::ArrangeLine(const Box& area, int axis) {
    const float total = Total(axis);
    const float room = area.Size()[axis];
    const float direction = axis == X ? 1 : -1;
    const float scale = Shrinkage(total, room);
    const float length = std::max(total, room);
    // With a room of 400 and a total of 300, centring starts at -200 + 100 / 2 = -150. With a
    // total of 500 the line starts at -250, and the scale of 0.8 brings it back to -200.
    float cursor = -length / 2 + (length - total) * Fraction(_rules.justify);
    for (const Item& item : _items) {
        Vec2 center(0);
        Vec2 size = area.Size();
        size[axis] = item.wish.size[axis];
        center[axis] = direction * (cursor + size[axis] / 2);
        cursor += size[axis] + _rules.gap;

        Vec2 alignment(Fraction(item.widget->Rules().alignSelf.value_or(_rules.alignItems)));
        // The cell already has the item's length along the line, so alignment matters just across
        // it.
        alignment[axis] = 0.5f;
        PlaceInCell(*item.widget, Box::Around(center, size), alignment, area.Center(), scale);
    }
}

void FlowLayout::ArrangeGrid(const Box& area) {
    const auto columns = static_cast<size_t>(_rules.columns);
    const float total = MeasureGrid(area.Size().x).size.y;
    const float scale = Shrinkage(total, area.Size().y);
    const float length = std::max(total, area.Size().y);
    // Cells take the full width of the area, though MeasureGrid reports the narrower width its
    // widest child needs. Heights do come from the measuring.
    const float width = CellWidth(area.Size().x);
    float top = length / 2 - (length - total) * Fraction(_rules.justify);
    for (size_t first = 0; first < _items.size(); first += columns) {
        const size_t count = std::min(columns, _items.size() - first);
        const float height = _items[first].wish.size.y;
        // Shifts a short last row: one item in three columns of 100 with a gap of 10 leaves 220
        // unused, so centring moves it right by 110.
        const float unused = static_cast<float>(columns - count) * (width + _rules.gap);
        float left = -area.Size().x / 2 + unused * Fraction(_rules.alignItems);
        for (size_t i = first; i < first + count; ++i, left += width + _rules.gap) {
            PlaceInCell(*_items[i].widget, {{left, top - height}, {left + width, top}}, Vec2(0.5f), area.Center(),
                        scale);
        }
        top -= height + _rules.gap;
    }
}

// The cell is scaled about zero and then moved to `origin`. `alignment` counts from the top left.
void FlowLayout::PlaceInCell(Widget& child, const Box& cell, Vec2 alignment, Vec2 origin, float scale) const {
    const LayoutRules& rules = child.Rules();
    const Box inner = rules.margin.Shrink(cell);
    const Vec2 room = glm::max(inner.Size(), Vec2(0));
    // Measured anew because the cell may be narrower or wider than the limit the wish was made
    // for.
    const Measurement wish = child.Measure(room.x);
    const bool stacked = _rules.flow == Flow::Stack;
    const bool hollow = wish.hollow && stacked;
    const bool grows = GrowShare(rules, _rules.flow) > 0;

    Vec2 size = wish.size;
    if (!rules.width && (rules.fillWidth || hollow || (grows && _rules.flow == Flow::Row))) {
        size.x = std::min(room.x, rules.maxSize.x);
    }
    if (!rules.height && (rules.fillHeight || hollow || (grows && _rules.flow == Flow::Column))) {
        size.y = std::min(room.y, rules.maxSize.y);
    } else if (!rules.height && size.y > room.y) {
        // In a room of 100, a height of 130 with a slack of 20 becomes 110, and the scale below
        // takes care of the last 10. A squeezable child is simply given the room.
        size.y = wish.squeezable ? room.y : std::max(room.y, size.y - wish.slack);
    }

    // A given size may stick out of a stack, or out of a row's height, as an icon does from its pill.
    float fit = rules.width && stacked ? 1 : Shrinkage(size.x, room.x);
    if (!rules.height) fit = std::min(fit, Shrinkage(size.y, room.y));
    // Alignment counts y from the top while positions grow upwards, hence the swapped signs: with
    // 40 left over, top alignment moves the child up by 20.
    const Vec2 shift = (room - size * fit) * Vec2(alignment.x - 0.5f, 0.5f - alignment.y);
    child.Place(origin + (inner.Center() + shift) * scale, size, fit * scale);
}

void FlowLayout::ArrangeFloating(Widget& child, const Box& frame) {
    const LayoutRules& rules = child.Rules();
    const Box inner = rules.margin.Shrink(frame);
    const Vec2 room = glm::max(inner.Size(), Vec2(0));
    // A child pinned by the same point as its frame lies inside it and wraps to its width, unless
    // that is under NarrowestShare. Others may stick out and get the fixed limit.
    const bool confined = rules.fillWidth || (rules.ownAnchor == rules.anchor && room.x >= NarrowestShare);
    Vec2 size = child.Measure(confined ? room.x : PinnedWidthLimit).size;
    if (rules.fillHeight && !rules.height) size.y = room.y;
    // Place takes the centre, so the child's own anchor is turned into an offset: pinned by its
    // top left, a child of 100 x 40 has its centre 50 to the right and 20 below.
    child.Place(inner.At(rules.anchor) + rules.anchorOffset + (Anchor::Center - rules.ownAnchor) * size, size, 1);
}

}  // namespace tandix
