#pragma once

#include "ads/offers/FeatureTutorialPopup.h"

namespace tandix {

/// Shown once, to explain ad-free time.
class AdBlockTutorialPopup : public FeatureTutorialPopup {
private:
    void ArrangePopup() override;
};

}  // namespace tandix
