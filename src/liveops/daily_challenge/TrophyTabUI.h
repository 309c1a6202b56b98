#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The shelf with a place for each month's trophy. No month has challenges, so all of them are still to be won.
class TrophyTabUI : public Widget {
public:
    void OnShow() {}

private:
    void BuildLayout() override;
};

}  // namespace tandix
