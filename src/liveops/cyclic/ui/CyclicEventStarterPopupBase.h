#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class CyclicEventControllerBase;

/// Announces a new occurrence of a rotating event. Either button marks it seen and starts its countdown; "Let's Go!"
/// then opens the event's own screen.
class CyclicEventStarterPopupBase : public Popup {
protected:
    virtual CyclicEventControllerBase& GetEventSpecificController() const = 0;
    /// What the screen shows when the event's look does not say otherwise.
    virtual const char* DefaultTitle() const = 0;
    virtual const char* DefaultDescription() const = 0;
    virtual const char* DefaultPicture() const = 0;

    void ArrangePopup() override;
    void OnCloseButtonClicked() override;
    void OnCheckItOutButtonClicked();
};

}  // namespace tandix
