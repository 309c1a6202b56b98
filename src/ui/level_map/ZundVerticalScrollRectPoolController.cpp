#include "ui/level_map/ZundVerticalScrollRectPoolController.h"

#include <algorithm>

namespace tandix {
namespace {

/// A list that opens this near its end shows the very end.
constexpr int LastRows = 3;

}  // namespace

void ZundVerticalScrollRectPoolController::OnCreate() {
    Scrolled.Add(this, &ZundVerticalScrollRectPoolController::Recycle);
}

void ZundVerticalScrollRectPoolController::Setup(int itemStartIndex, int totalItemSize) {
    Clear();
    const double rowHeight = GetTotalItemHeight();
    _totalGroupSize = std::max(totalItemSize, 0) / _options.itemsPerRow;
    SetVirtualLength(rowHeight * _totalGroupSize + _options.topPadding + _options.bottomPadding);
    const int wantedRow = itemStartIndex / _options.itemsPerRow - _options.rowsAboveStart;
    ScrollTo(wantedRow >= _totalGroupSize - LastRows ? MaxScrollPosition() : wantedRow * rowHeight);

    const int builtRows = std::min(_totalGroupSize, CeilToInt(GetSize().y / rowHeight) + 2 * _options.spareRows);
    _topGroupIndex = WantedTopRow(builtRows);
    for (int i = 0; i < builtRows; ++i) {
        CellRow& cells = _rows.emplace_back();
        for (int column = 0; column < _options.itemsPerRow; ++column) {
            IZundScrollPoolItem* cell = cells.emplace_back(_options.addItem(*this));
            cell->SetSize(_options.itemSize);
            cell->SetAnchor(Anchor::Top, Anchor::Top);
        }
        FillRow(cells, _topGroupIndex + i);
    }
    PlaceRows();
}

void ZundVerticalScrollRectPoolController::Clear() {
    ScrollWidget::Clear();
    _rows.clear();
}

int ZundVerticalScrollRectPoolController::WantedTopRow(int builtRows) const {
    return std::clamp(FloorToInt(ScrollPosition() / GetTotalItemHeight()) - _options.spareRows, 0,
                      _totalGroupSize - builtRows);
}

// However far the list has jumped, no row is filled twice.
void ZundVerticalScrollRectPoolController::Recycle() {
    if (_rows.empty()) return;
    const int builtRows = static_cast<int>(_rows.size());
    const int wanted = WantedTopRow(builtRows);
    _topGroupIndex = std::clamp(_topGroupIndex, wanted - builtRows, wanted + builtRows);
    while (_topGroupIndex < wanted) {
        _rows.push_back(std::move(_rows.front()));
        _rows.pop_front();
        FillRow(_rows.back(), _topGroupIndex++ + builtRows);
    }
    while (_topGroupIndex > wanted) {
        _rows.push_front(std::move(_rows.back()));
        _rows.pop_back();
        FillRow(_rows.front(), --_topGroupIndex);
    }
    PlaceRows();
}

void ZundVerticalScrollRectPoolController::FillRow(const CellRow& cells, int row) const {
    const int count = _options.itemsPerRow;
    const bool isReversed = _options.snakes && row % 2 == 1;
    for (int column = 0; column < count; ++column)
        cells[column]->Setup(row * count + (isReversed ? count - 1 - column : column));
}

void ZundVerticalScrollRectPoolController::PlaceRows() const {
    const double rowHeight = GetTotalItemHeight();
    double top = _options.topPadding + _options.itemSpacing.y + rowHeight * _topGroupIndex - ScrollPosition();
    for (const CellRow& cells : _rows) {
        float x = -GetTotalItemWidth() * static_cast<float>(_options.itemsPerRow - 1) / 2;
        for (Widget* cell : cells) {
            cell->SetOffset({x, static_cast<float>(-top)});
            x += GetTotalItemWidth();
        }
        top += rowHeight;
    }
}

}  // namespace tandix
