#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// Praise over the emptied tray, from the last match until the popups of a win take over.
class WinCheer : public Widget {
public:
    void Play();
    void Dismiss();

private:
    Task Appear();
};

}  // namespace tandix
