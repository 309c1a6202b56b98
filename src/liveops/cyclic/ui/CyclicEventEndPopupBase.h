#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class CyclicEventControllerBase;
struct ItemRewards;

/// Shown once an occurrence has ended with milestones still unclaimed: their goods summed, and one claim for all.
/// Closing it claims nothing; the event's button keeps offering it.
class CyclicEventEndPopupBase : public Popup {
public:
    /// The unclaimed milestones summed: amounts added, boosters by type, the last sticker id.
    static ItemRewards SumUnclaimed(CyclicEventControllerBase& event);

protected:
    virtual CyclicEventControllerBase& GetEventSpecificController() const = 0;
    virtual const char* DefaultPicture() const = 0;

    void ArrangePopup() override;
    void OnCloseButtonClicked() override;
    void OnClaimButtonClicked();
};

}  // namespace tandix
