#pragma once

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

/// A vertical list of any length. It holds only the rows in sight and a few spare ones, and moves one row a scroll step
/// from one end to the other once that row has passed a marker. Positions are doubles, since a float cannot tell the
/// rows of a long list apart.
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

    /// Builds the list, which must have its size by now, and opens it at the row of that item less the rows shown above
    /// it. Items short of a full row are left out. A rebuild clears the list first.
    void Setup(int itemStartIndex, int totalItemSize);
    void Clear();
    float GetTotalItemHeight() const { return _options.itemSize.y + _options.itemSpacing.y; }
    float GetTotalItemWidth() const { return _options.itemSize.x + _options.itemSpacing.x; }
    /// The rows built, inclusive; the bottom is below the top when none is.
    int TopGroupIndex() const { return _topGroupIndex; }
    int BottomGroupIndex() const { return _bottomGroupIndex; }

private:
    using CellRow = std::vector<Handle<IZundScrollPoolItem>>;

    void OnCreate() override;
    void BuildRow(int row);
    void Recycle();
    void MoveBottomRowToTop();
    void MoveTopRowToBottom();
    void FillRow(const CellRow& cells, int row) const;
    void RefreshGroupLists();
    void PlaceCells() const;
    double RowTop(int row) const;

    Options _options;
    /// Fixed in the view: a row that has passed one of them while the list moves that way goes to the other end.
    Handle<Widget> _scrollTopCheckTransform, _scrollBottomCheckTransform;
    CellRow _instantiatedPoolItemList;  // every built cell, top row first
    CellRow _instantiatedPoolItemTopGroupList, _instantiatedPoolItemBottomGroupList;
    int _totalGroupSize = 0;
    int _visibleGroupSize = 0;
    int _topGroupIndex = 0;
    int _bottomGroupIndex = -1;
    double _lastScrollPosition = 0;  // its change gives the direction of the view's movement
};

}  // namespace tandix
