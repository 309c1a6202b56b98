#pragma once

#include "ui/menu/SideButton.h"

namespace tandix {

class SkinUI;

/// The button that opens the skin screen.
class SkinBarUI : public SideButton {
public:
    explicit SkinBarUI(Handle<SkinUI> skinUI);

    void OnSkinButtonClicked();

private:
    void OnCreate() override;

    Handle<SkinUI> _skinUI;
};

}  // namespace tandix
