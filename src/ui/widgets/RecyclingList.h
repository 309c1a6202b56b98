#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/widgets/ScrollWidget.h"

namespace tandix {

/// One row of a recycling list: what kind of view draws it, and how tall it is. The owner derives its rows from it.
struct RecyclingRow {
    int kind = 0;
    float height = 0;
    virtual ~RecyclingRow() = default;
};

/// A vertical list of rows of any height and any number. Only the rows in sight have views, one pool of them for each
/// kind; scrolling hands the views of rows that leave the view to rows that come into it, so a long list costs a frame
/// no more than a short one. Rows keep their own state: a view shows the row it is given, and nothing more.
class RecyclingList : public ScrollWidget {
public:
    struct Options {
        std::function<Widget*(Widget& parent, int kind)> makeView;
        std::function<void(Widget& view, RecyclingRow& row)> bindView;
        float gap = 12;
        Insets padding{};
        float spareLength = 300;  // rows this far beyond either edge keep their views
    };

    explicit RecyclingList(Options options);

    void Append(std::shared_ptr<RecyclingRow> row);
    void Remove(const RecyclingRow& row);
    /// After a row's height changed.
    void Resize(RecyclingRow& row, float height);
    /// Draws the row again, when it has a view.
    void Refresh(RecyclingRow& row);
    void RemoveAll();

    int Count() const { return static_cast<int>(_rows.size()); }
    const std::vector<std::shared_ptr<RecyclingRow>>& Rows() const { return _rows; }
    /// The view that draws the row now, if any.
    Widget* ViewOf(const RecyclingRow& row) const;
    /// The share of the content below the view: 0 at the bottom, 1 at the top.
    double BottomDistance();
    void ScrollToBottom();

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void Relayout();
    void Place();
    float Width();

    Options _options;
    std::vector<std::shared_ptr<RecyclingRow>> _rows;
    std::vector<double> _tops;  // of each row, from the top of the content
    std::unordered_map<const RecyclingRow*, Handle<Widget>> _bound;
    std::map<int, std::vector<Handle<Widget>>> _spare;
    bool _isDirty = true;
    float _placedWidth = -1;
};

}  // namespace tandix
