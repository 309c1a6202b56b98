#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/widgets/ScrollWidget.h"

namespace tandix {

/// A cell of a recycling list.
class IZundScrollPoolItem : public Widget {
public:
    /// Shows the item with this zero-based index.
    virtual void Setup(int index) = 0;
};

/// A vertical list of any length. It holds only the rows in sight and a few spare ones, and moves rows from one end to
/// the other as it scrolls. Positions are doubles, since a float cannot tell the rows of a long list apart.
class ZundVerticalScrollRectPoolController : public ScrollWidget {
public:
    struct Options {
        std::function<IZundScrollPoolItem*(Widget& parent)> addItem;
        Vec2 itemSize{160};
        Vec2 itemSpacing{20};
        int itemsPerRow = 1;
        int spareRows = 2;       // beyond the visible ones, on each side
        int rowsAboveStart = 0;  // shown when the list opens
        bool snakes = false;     // odd rows run from right to left
        float topPadding = 0;
        float bottomPadding = 0;
    };

    explicit ZundVerticalScrollRectPoolController(Options options) : _options(std::move(options)) {}

    /// Builds the list, which must have its size by now, and opens it at that item. Items short of a full row are left
    /// out.
    void Setup(int itemStartIndex, int totalItemSize);
    void Clear();
    float GetTotalItemHeight() const { return _options.itemSize.y + _options.itemSpacing.y; }
    float GetTotalItemWidth() const { return _options.itemSize.x + _options.itemSpacing.x; }

private:
    using CellRow = std::vector<Handle<IZundScrollPoolItem>>;

    void OnCreate() override;
    int WantedTopRow(int builtRows) const;
    void Recycle();
    void FillRow(const CellRow& cells, int row) const;
    void PlaceRows() const;

    Options _options;
    std::deque<CellRow> _rows;  // from the top
    int _topGroupIndex = 0;
    int _totalGroupSize = 0;
};

}  // namespace tandix
