#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The days of this month, with today marked. None holds a level, so none can be tapped.
class CalendarTabUI : public Widget {
public:
    void OnShow();

private:
    void BuildLayout() override { OnShow(); }
};

}  // namespace tandix
