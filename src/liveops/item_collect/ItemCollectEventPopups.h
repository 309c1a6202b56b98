#pragma once

#include "liveops/cyclic/ui/CyclicEventEndPopupBase.h"
#include "liveops/cyclic/ui/CyclicEventStarterPopupBase.h"

namespace tandix {

class ItemCollectEventStarterPopup : public CyclicEventStarterPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultTitle() const override { return "Road Trip!"; }
    const char* DefaultDescription() const override {
        return "Match the special item in your levels and drive it down the road for rewards!";
    }
    const char* DefaultPicture() const override { return "🚙"; }
};

class ItemCollectEventEndPopup : public CyclicEventEndPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultPicture() const override { return "🏕️"; }
};

}  // namespace tandix
