#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

/// The menu's way to the ad-free bank. It shows the time left while blocking is on.
class AdBlockButton : public SideButton {
public:
    AdBlockButton();

private:
    void OnCreate() override;
    void Refresh();
    void OnClicked();
};

}  // namespace tandix
