#pragma once

#include "core/Shorthands.h"
#include "drive/Driver.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"

namespace tandix {

/// The starter, progress and end popups of one rotating event, each over an occurrence of its own. `Event` gives the
/// event's controller; `SetUp(ended)` lays out an occurrence that runs for two more days, or one that has ended with
/// rewards still to claim; the starter shows configuration `StarterConfig`.
template <auto Event, auto SetUp, int StarterConfig>
struct CyclicEventSamples {
    static constexpr int TwoDays = 2 * 86400;

    static void Starter(Driver&) {
        CyclicEventControllerBase& event = Event();
        event.SetEventConfigIndex(StarterConfig);
        event.SetupNewEvent(ServerNow() + TwoDays);
        event.LoadCurrentEventConfig(false);
        event.ShowEventStarterPopup();
    }

    static void Progress(Driver& driver) {
        SetUp(false);
        Event().ShowEventProgressPopup(false);
        driver.Do("wait 2.5");
    }

    static void End(Driver&) {
        SetUp(true);
        Event().ShowEventEndPopup();
    }
};

}  // namespace tandix
