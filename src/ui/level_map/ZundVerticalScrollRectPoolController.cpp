/*
 * Scrolls through a very long grid with a small, fixed set of cells. Setup picks the first rows,
 * builds their cells and sets the scroll range; from then on each scroll event runs Recycle, which
 * moves a row from one end to the other and refills it. The cell list is kept in order from top to
 * bottom and left to right, and the two group indexes name its first and last row. Those three
 * must change together, because PlaceCells works out each cell's position from them.
 */
#include "ui/level_map/ZundVerticalScrollRectPoolController.h"

#include <algorithm>

#include "platform/ui/Ui.h"

namespace tandix {
namespace {

/// A list that opens this near its end shows the very end.
constexpr int LastRows = 3;

}  // namespace

void ZundVerticalScrollRectPoolController::OnCreate() {
    // The markers stand still while the rows move, and take no touches.
    _scrollTopCheckTransform = Add(Stack().Size(0, 0).NoInput());
    _scrollBottomCheckTransform = Add(Stack().Size(0, 0).NoInput());
    Scrolled.Add(this, &ZundVerticalScrollRectPoolController::Recycle);
}

// The cell list must be empty on entry, because rows are appended: call Clear before setting up
// again.
void ZundVerticalScrollRectPoolController::Setup(int itemStartIndex, int totalItemSize) {
    const int perRow = _options.itemsPerRow;
    const int spare = _options.spareRows;
    // Kept as double because the distances get large: 2,000,000 rows of 200 units make 400
    // million, where a float can no longer tell single units apart.
    const double rowHeight = GetTotalItemHeight();
    const float viewHeight = GetSize().y;
    // Only full rows count: 12 items at five a row make 2 rows. A negative total counts as none.
    _totalGroupSize = std::max(totalItemSize, 0) / perRow;
    _visibleGroupSize = CeilToInt(viewHeight / rowHeight);

    // Say 100 rows, 3 visible, 2 spare, 2 above the start and five a row. Index 52 is in row 10,
    // so wanted and snap are 8 and rows 6 to 12 are built. Index 0 gives a wanted row of -2, a
    // snap of 0 and rows 0 to 6: what cannot go above is added below.
    const int wanted = itemStartIndex / perRow - _options.rowsAboveStart;
    const int lastSnap = _totalGroupSize - _visibleGroupSize - 1 + spare;
    const int snap = std::max(std::min(wanted, lastSnap), 0);
    const int above = snap < lastSnap ? std::min(spare, snap) : 2 * spare;
    const int belowCut = std::min(wanted, lastSnap) > 0 ? above : 0;
    _topGroupIndex = std::max(snap - above, 0);
    // Never a row past the last: near the end the rule would reach beyond it.
    _bottomGroupIndex = std::min(std::max(snap + _visibleGroupSize + 2 * spare - belowCut - 1, 0), _totalGroupSize - 1);

    // The length comes before the scrolling, which may ask for the furthest position.
    SetVirtualLength(rowHeight * _totalGroupSize + _options.topPadding + _options.bottomPadding);
    ScrollTo(wanted >= _totalGroupSize - LastRows ? MaxScrollPosition() : snap * rowHeight);
    // Keeps the jump to the start from being taken for a movement by the first Recycle.
    _lastScrollPosition = ScrollPosition();

    // B rows beyond each edge of the view.
    for (Widget* marker : {_scrollTopCheckTransform.Get(), _scrollBottomCheckTransform.Get()})
        marker->SetAnchor(Anchor::Top, Anchor::Top);
    // Offsets grow upwards from the top of the view, so the upper marker is positive and the lower
    // one negative.
    _scrollTopCheckTransform->SetOffset({0, static_cast<float>(spare * rowHeight)});
    _scrollBottomCheckTransform->SetOffset({0, static_cast<float>(-(viewHeight + spare * rowHeight))});
    // From the top down, since BuildRow appends. With no rows the last index is -1 and nothing is
    // built.
    for (int row = _topGroupIndex; row <= _bottomGroupIndex; ++row) BuildRow(row);
    RefreshGroupLists();
    PlaceCells();
}

void ZundVerticalScrollRectPoolController::BuildRow(int row) {
    CellRow cells;
    for (int column = 0; column < _options.itemsPerRow; ++column) {
        IZundScrollPoolItem* cell = cells.emplace_back(_options.addItem(*this));
        cell->SetSize(_options.itemSize);
        cell->SetAnchor(Anchor::Top, Anchor::Top);
    }
    FillRow(cells, row);
    _instantiatedPoolItemList.insert(_instantiatedPoolItemList.end(), cells.begin(), cells.end());
}

void ZundVerticalScrollRectPoolController::Clear() {
    for (const Handle<IZundScrollPoolItem>& cell : _instantiatedPoolItemList)
        if (cell) cell->GetNode().Destroy();
    _instantiatedPoolItemList.clear();
    _instantiatedPoolItemTopGroupList.clear();
    _instantiatedPoolItemBottomGroupList.clear();
    _topGroupIndex = 0;
    // Below the top index, which makes the range empty.
    _bottomGroupIndex = -1;
}

// At most one row a step, and only in the direction the view moves: a fling that outruns the rows catches up over
// the next steps, within the spare rows.
void ZundVerticalScrollRectPoolController::Recycle() {
    const double position = ScrollPosition();
    // The exchange stores the new position and returns the old one. It comes before the early
    // return, so the stored position stays current even while there are no cells.
    const double velocity = position - std::exchange(_lastScrollPosition, position);
    if (_instantiatedPoolItemList.empty()) return;
    // The comparisons below read cell offsets, which are stale until the cells follow the new
    // scroll position.
    PlaceCells();
    const float bottomRowY = _instantiatedPoolItemBottomGroupList.front()->GetOffset().y;
    const float topRowY = _instantiatedPoolItemTopGroupList.front()->GetOffset().y;
    // Moving towards the start, the bottom row is free once it has sunk to the lower marker,
    // provided there is a row above the first one built.
    if (velocity < 0 && bottomRowY <= _scrollBottomCheckTransform->GetOffset().y && _topGroupIndex >= 1) {
        MoveBottomRowToTop();
    } else if (velocity > 0 && topRowY >= _scrollTopCheckTransform->GetOffset().y &&
               _bottomGroupIndex < _totalGroupSize - 1) {
        MoveTopRowToBottom();
    } else {
        return;
    }
    RefreshGroupLists();
    PlaceCells();
}

// The row count stays the same: rows 6 to 12 become 5 to 11, with the cells of row 12 refilled as
// row 5. RefreshGroupLists must follow, as the group lists still name the old ends.
void ZundVerticalScrollRectPoolController::MoveBottomRowToTop() {
    CellRow moved = _instantiatedPoolItemBottomGroupList;
    FillRow(moved, _topGroupIndex - 1);
    _instantiatedPoolItemList.erase(_instantiatedPoolItemList.end() - static_cast<std::ptrdiff_t>(moved.size()),
                                    _instantiatedPoolItemList.end());
    _instantiatedPoolItemList.insert(_instantiatedPoolItemList.begin(), moved.begin(), moved.end());
    --_topGroupIndex;
    --_bottomGroupIndex;
}

// The mirror image: rows 6 to 12 become 7 to 13, with the cells of row 6 refilled as row 13.
void ZundVerticalScrollRectPoolController::MoveTopRowToBottom() {
    CellRow moved = _instantiatedPoolItemTopGroupList;
    FillRow(moved, _bottomGroupIndex + 1);
    _instantiatedPoolItemList.erase(_instantiatedPoolItemList.begin(),
                                    _instantiatedPoolItemList.begin() + static_cast<std::ptrdiff_t>(moved.size()));
    _instantiatedPoolItemList.insert(_instantiatedPoolItemList.end(), moved.begin(), moved.end());
    ++_topGroupIndex;
    ++_bottomGroupIndex;
}

void ZundVerticalScrollRectPoolController::FillRow(const CellRow& cells, int row) const {
    const int count = static_cast<int>(cells.size());
    // Odd rows are numbered from right to left. With five columns, row 1 gets indexes 9, 8, 7, 6,
    // 5, while the cells themselves keep their order in the list.
    const bool isReversed = _options.snakes && row % 2 == 1;
    for (int column = 0; column < count; ++column)
        cells[column]->Setup(row * _options.itemsPerRow + (isReversed ? count - 1 - column : column));
}

void ZundVerticalScrollRectPoolController::RefreshGroupLists() {
    // Limited by the list's size, so an empty list gives two empty groups instead of iterators out
    // of range.
    const auto perRow = static_cast<std::ptrdiff_t>(
        std::min(static_cast<size_t>(_options.itemsPerRow), _instantiatedPoolItemList.size()));
    _instantiatedPoolItemTopGroupList.assign(_instantiatedPoolItemList.begin(),
                                             _instantiatedPoolItemList.begin() + perRow);
    _instantiatedPoolItemBottomGroupList.assign(_instantiatedPoolItemList.end() - perRow,
                                                _instantiatedPoolItemList.end());
}

// The distance from the top of the view down to the row, negative once it has scrolled past. With
// a gap of 44, rows of 200 and a scroll position of 500, row 3 is at 44 + 600 - 500 = 144.
double ZundVerticalScrollRectPoolController::RowTop(int row) const {
    return _options.itemSpacing.y + GetTotalItemHeight() * static_cast<double>(row) - ScrollPosition();
}

// The view itself moves nothing (its length is virtual), so the cells stand where the scroll position puts their
// rows, in the view's own space.
void ZundVerticalScrollRectPoolController::PlaceCells() const {
    const int perRow = _options.itemsPerRow;
    for (size_t i = 0; i < _instantiatedPoolItemList.size(); ++i) {
        const int row = _topGroupIndex + static_cast<int>(i) / perRow;
        const int column = static_cast<int>(i) % perRow;
        // Centres the row: five columns stand at -2, -1, 0, 1 and 2 item widths.
        const float x = GetTotalItemWidth() * (static_cast<float>(column) - static_cast<float>(perRow - 1) / 2);
        // Narrowed to float only after the scroll position is subtracted, when the number is small
        // enough to stay exact.
        _instantiatedPoolItemList[i]->SetOffset({x, static_cast<float>(-RowTop(row))});
    }
}

}  // namespace tandix
