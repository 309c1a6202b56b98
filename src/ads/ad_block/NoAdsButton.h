#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// Stands in the place of `AdBlockButton` for players outside the ad-free experiment, and sells the premium pass.
class NoAdsButton : public Widget {
private:
    void BuildLayout() override;
    void OnCreate() override;
};

}  // namespace tandix
