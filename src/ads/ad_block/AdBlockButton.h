#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class LabelWidget;

/// The menu's way to the ad-free bank. It shows the time left while blocking is on.
class AdBlockButton : public Widget {
private:
    void BuildLayout() override;
    void OnCreate() override;
    void Refresh();
    void OnClicked();

    Handle<LabelWidget> _adBlockText;
};

}  // namespace tandix
