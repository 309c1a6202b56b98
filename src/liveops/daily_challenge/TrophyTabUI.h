#pragma once

#include <vector>

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;
class PictureWidget;
struct TrophyRecord;

/// One month's trophy on the shelf.
class TrophyRecordUI : public Widget {
public:
    /// Hides the row for a month without a trophy.
    void SetUp(const TrophyRecord& record);

private:
    void BuildLayout() override;

    Handle<PictureWidget> _trophyImage;
    Handle<LabelWidget> _monthText, _countText;
};

/// The player's trophies: how many of each, and a row for every month that won one, newest first.
class TrophyTabUI : public Widget {
public:
    void OnShow() { Refresh(); }
    void Refresh();

private:
    void BuildLayout() override;

    Handle<LabelWidget> _goldCountText, _silverCountText, _bronzeCountText;
    Handle<Widget> _rowsParent, _emptyNotice;
    std::vector<Handle<TrophyRecordUI>> _rows;
};

}  // namespace tandix
