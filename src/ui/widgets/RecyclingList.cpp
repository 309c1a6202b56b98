/*
 * Lays out rows of differing heights and gives views only to those near the visible part. Changes
 * to the rows just mark the list dirty; the next late update, or a call that needs the positions,
 * recomputes all tops once. `Place` then finds the rows in range, returns other views to the pool
 * of their kind and binds views to the newcomers. Rows are told apart by address.
 */
#include "ui/widgets/RecyclingList.h"

#include <algorithm>

namespace tandix {

RecyclingList::RecyclingList(Options options) : _options(std::move(options)) {}

void RecyclingList::OnCreate() {
    Scrolled.Add(this, &RecyclingList::Place);
}

void RecyclingList::Append(std::shared_ptr<RecyclingRow> row) {
    _rows.push_back(std::move(row));
    _isDirty = true;
}

void RecyclingList::Remove(const RecyclingRow& row) {
    const auto found = std::ranges::find(_rows, &row, &std::shared_ptr<RecyclingRow>::get);
    if (found == _rows.end()) return;
    if (const auto bound = _bound.find(&row); bound != _bound.end()) {
        // The view is pooled and unbound before the row is erased, since that may free the row
        // whose address is the key.
        if (Widget* view = bound->second.Get()) {
            view->SetVisible(false);
            _spare[row.kind].emplace_back(*view);
        }
        _bound.erase(bound);
    }
    _rows.erase(found);
    _isDirty = true;
}

void RecyclingList::Resize(RecyclingRow& row, float height) {
    if (row.height == height) return;
    row.height = height;
    _isDirty = true;
}

void RecyclingList::Refresh(RecyclingRow& row) {
    if (Widget* view = ViewOf(row)) _options.bindView(*view, row);
}

void RecyclingList::RemoveAll() {
    // The pools need each row's kind, so this runs while the rows are still alive.
    for (auto& [row, view] : _bound) {
        if (!view) continue;
        view->SetVisible(false);
        _spare[row->kind].push_back(view);
    }
    _bound.clear();
    _rows.clear();
    _isDirty = true;
}

Widget* RecyclingList::ViewOf(const RecyclingRow& row) const {
    const auto bound = _bound.find(&row);
    return bound == _bound.end() ? nullptr : bound->second.Get();
}

double RecyclingList::BottomDistance() {
    if (_isDirty) Relayout();
    const double limit = MaxScrollPosition();
    // At position 250 of at most 1000 this gives 0.75; content that fits the view counts as being
    // at the bottom.
    return limit <= 0 ? 0 : 1 - ScrollPosition() / limit;
}

void RecyclingList::ScrollToBottom() {
    if (_isDirty) Relayout();
    ScrollToEnd();
    Place();
}

float RecyclingList::Width() {
    return std::max(0.0f, GetSize().x - _options.padding.left - _options.padding.right);
}

// The tops of the rows, and so the length of the content, follow every change at once; the views follow in `Place`.
void RecyclingList::Relayout() {
    _isDirty = false;
    _tops.resize(_rows.size());
    // Without padding, heights 100 and 50 and a gap of 12 give tops 0 and 112 and a length of 162,
    // as the last gap is taken off.
    double top = _options.padding.top;
    for (size_t i = 0; i < _rows.size(); ++i) {
        _tops[i] = top;
        top += _rows[i]->height + _options.gap;
    }
    if (!_rows.empty()) top -= _options.gap;
    SetVirtualLength(top + _options.padding.bottom);
    // A width is never negative, so -1 forces `OnLateUpdate` to place the views again.
    _placedWidth = -1;
}

void RecyclingList::OnLateUpdate() {
    if (_isDirty) Relayout();
    if (_placedWidth != Width()) Place();
}

void RecyclingList::Place() {
    if (_isDirty) Relayout();
    const float width = Width();
    _placedWidth = width;
    const double from = ScrollPosition() - _options.spareLength;
    const double to = ScrollPosition() + GetSize().y + _options.spareLength;
    // The row before the first top past `from` may still reach into range. With tops 0, 112 and
    // 224 and `from` at 150, `first` is 2 and the search begins at row 1.
    const auto first = std::ranges::upper_bound(_tops, from) - _tops.begin();
    size_t begin = first > 0 ? static_cast<size_t>(first - 1) : 0;
    while (begin < _rows.size() && _tops[begin] + _rows[begin]->height < from) ++begin;
    size_t end = begin;
    while (end < _rows.size() && _tops[end] <= to) ++end;

    // Views of rows out of sight go back to their pools first, so that the rows coming into sight can have them.
    std::unordered_map<const RecyclingRow*, Handle<Widget>> kept;
    for (size_t i = begin; i < end; ++i) {
        // A binding whose widget was destroyed is not kept, so its row gets another view below.
        if (const auto bound = _bound.find(_rows[i].get()); bound != _bound.end() && bound->second) {
            kept.emplace(bound->first, bound->second);
            _bound.erase(bound);
        }
    }
    for (auto& [row, view] : _bound) {
        if (!view) continue;
        view->SetVisible(false);
        _spare[row->kind].push_back(view);
    }
    _bound = std::move(kept);

    for (size_t i = begin; i < end; ++i) {
        RecyclingRow& row = *_rows[i];
        Widget* view = ViewOf(row);
        if (!view) {
            // Pooled views may have been destroyed meanwhile, so dead handles are dropped before
            // one is taken.
            std::vector<Handle<Widget>>& pool = _spare[row.kind];
            while (!pool.empty() && !pool.back()) pool.pop_back();
            if (!pool.empty()) {
                view = pool.back().Get();
                pool.pop_back();
            } else {
                view = _options.makeView(*this, row.kind);
                view->SetAnchor(Anchor::Top, Anchor::Top);
            }
            _bound.emplace(&row, *view);
            view->SetVisible(true);
            // Binding happens only when a row gains a view; a row that changes while in sight
            // needs `Refresh`.
            _options.bindView(*view, row);
        }
        if (view->Rules().width != width || view->Rules().height != row.height) view->SetSize({width, row.height});
        // Unequal padding moves the middle: 40 on the left and 20 on the right shift the view by
        // 10.
        const float x = (_options.padding.left - _options.padding.right) / 2;
        // Subtracting as doubles before the cast keeps rows far down a long list from losing
        // precision.
        view->SetOffset({x, static_cast<float>(ScrollPosition() - _tops[i])});
    }
}

}  // namespace tandix
