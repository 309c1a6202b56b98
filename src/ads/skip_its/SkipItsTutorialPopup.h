#pragma once

#include "ads/offers/FeatureTutorialPopup.h"

namespace tandix {

/// Shown once, to explain skip-its.
class SkipItsTutorialPopup : public FeatureTutorialPopup {
private:
    void ArrangePopup() override;
};

}  // namespace tandix
