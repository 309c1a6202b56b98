#pragma once

#include "liveops/cyclic/ui/CyclicEventEndPopupBase.h"
#include "liveops/cyclic/ui/CyclicEventStarterPopupBase.h"
#include "liveops/cyclic/ui/EventUIBase.h"

namespace tandix {

class SagaMapEventStarterPopup : public CyclicEventStarterPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultTitle() const override { return "Field Day"; }
    const char* DefaultDescription() const override {
        return "Collect items in your levels to pay for the stages of the map. Every stage holds a reward!";
    }
    const char* DefaultPicture() const override { return "🗺️"; }
};

class SagaMapEventEndPopup : public CyclicEventEndPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    const char* DefaultPicture() const override { return "🏆"; }
};

/// The saga map's menu button. It collects the items teammates gave while the player was away each time it starts
/// listening, and recounts when the map changes.
class SagaMapEventUI : public EventUIBase {
public:
    SagaMapEventUI();

protected:
    CyclicEventControllerBase& GetEventSpecificController() const override;
    void SubscribeToEvents() override;
    void UnsubscribeFromEvents() override;

private:
    Guid _updatedToken;
};

}  // namespace tandix
