#pragma once

#include "liveops/common/LiveOpsInfoView.h"

namespace tandix {

/// The race's rules, with the grand prize it plays for.
class TreasureQuestInfoView : public LiveOpsInfoView {
public:
    explicit TreasureQuestInfoView(int reward);
};

}  // namespace tandix
