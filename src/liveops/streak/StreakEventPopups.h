#pragma once

#include "liveops/cyclic/ui/CyclicEventEndPopupBase.h"
#include "liveops/cyclic/ui/CyclicEventStarterPopupBase.h"
#include "liveops/cyclic/ui/EventUIBase.h"

namespace tandix {

class StreakEventStarterPopup : public CyclicEventStarterPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultTitle() const override { return "Sky Tower!"; }
    const char* DefaultDescription() const override {
        return "Win levels in a row to climb the tower. Every platform holds a reward!";
    }
    const char* DefaultPicture() const override { return "🚀"; }
};

class StreakEventEndPopup : public CyclicEventEndPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultPicture() const override { return "🛸"; }
};

/// The streak event's menu button; it recounts when the tower's rewards change.
class StreakEventUI : public EventUIBase {
public:
    StreakEventUI();

protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    Guid _updatedToken;
};

}  // namespace tandix
