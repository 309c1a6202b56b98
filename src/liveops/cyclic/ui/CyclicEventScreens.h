#pragma once

#include "liveops/cyclic/ui/CyclicEventEndPopupBase.h"
#include "liveops/cyclic/ui/CyclicEventStarterPopupBase.h"
#include "liveops/cyclic/ui/EventUIBase.h"

namespace tandix {

// One rotating event's starter popup, end popup and menu button. `Screens` names the event:
//
//     struct Screens {
//         static CyclicEventControllerBase& Event();  // its controller
//         using Updated = ...;                         // the bus event that says its progress changed
//         static constexpr const char *Title, *Description, *StarterPicture, *EndPicture;  // where its look is silent
//     };
//
// Each event declares its classes as `extern template` and instantiates them once, in its own source file, so that a
// header including these sees no controller.

template <class Screens>
class CyclicEventStarterPopup : public CyclicEventStarterPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const final { return Screens::Event(); }
    const char* DefaultTitle() const final { return Screens::Title; }
    const char* DefaultDescription() const final { return Screens::Description; }
    const char* DefaultPicture() const final { return Screens::StarterPicture; }
};

template <class Screens>
class CyclicEventEndPopup : public CyclicEventEndPopupBase {
protected:
    CyclicEventControllerBase& GetEventSpecificController() const final { return Screens::Event(); }
    const char* DefaultPicture() const final { return Screens::EndPicture; }
};

/// The event's menu button; it recounts whenever the event says its progress changed.
template <class Screens>
class CyclicEventUI : public EventUIBase {
public:
    using EventUIBase::EventUIBase;

protected:
    CyclicEventControllerBase& GetEventSpecificController() const final { return Screens::Event(); }
    void SubscribeToEvents() override {
        if (_updatedEventGuid != Guid()) return;
        _updatedEventGuid = Bus().template SubscribeToEvent<typename Screens::Updated>(
            {this, [this] { ArrangeAppropriateUIInternal(); }});
    }
    void UnsubscribeFromEvents() override { Bus().UnsubscribeFromEvent(_updatedEventGuid); }

private:
    Guid _updatedEventGuid;
};

}  // namespace tandix
