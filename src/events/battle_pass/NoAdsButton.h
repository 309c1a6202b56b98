#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

/// Stands in the place of `AdBlockButton` for players outside the ad-free experiment, and sells the premium pass.
class NoAdsButton : public SideButton {
public:
    NoAdsButton();

private:
    void OnCreate() override;
};

}  // namespace tandix
