#pragma once

#include "liveops/common/LiveOpsInfoView.h"

namespace tandix {

/// The party's rules. They stay up for two seconds at least.
class PinataInfoView : public LiveOpsInfoView {
public:
    PinataInfoView();
};

}  // namespace tandix
