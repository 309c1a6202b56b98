#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "liveops/cyclic/EventCycleModelV2DTO.h"
#include "platform/runtime/Component.h"

namespace tandix {

class CyclicEventControllerBase;

/// The schedule of the rotating events. It keeps no state: every answer is worked out again from the server clock,
/// the player's level, the configuration and the player record, so a new configuration counts from the next question.
///
/// Slots of a type other than "collect", "saga" and "streak" are left out of the cycle, and a cycle with a negative
/// duration runs no slot. A slot of a known type that no event answers runs, with no event in it.
class EventCycleController : public Component {
public:
    /// In the order of preference of `GetCurrentEventController`. By default the registry's collect, saga and
    /// streak events.
    void SetEventControllers(std::vector<CyclicEventControllerBase*> controllers);

    /// Unix seconds at which the schedule in force begins.
    int GetEventStartTimestamp() const;
    bool UsingFutureEventsCycle() const;
    /// The slots in force, as configured.
    const std::vector<CyclicEvent>& GetEventCycle() const;
    /// The slot running now, or none.
    std::optional<CyclicEvent> GetCurrentCyclicEvent() const;
    /// The first slot boundary at or after now; the start itself before the schedule begins.
    int GetEventEndTimestamp() const;
    /// Tells each event which of its configurations its running or next occurrence uses.
    void SetEventConfigIndices();
    void NewEventStarted() { SetActiveEventEndTimestamp(); }
    void SetActiveEventEndTimestamp();
    /// The slot recorded last has ended.
    bool HasNewEvent() const;
    bool IsEventTypeActive(const std::string& eventType) const;
    bool DifferentEventHasUnclaimedRewards(const std::string& eventName) const;
    /// The first event that holds unclaimed rewards, or else the one whose slot runs; null for none.
    CyclicEventControllerBase* GetCurrentEventController() const;
    /// Tells every event that an occurrence ended with nothing left to claim.
    void EventEnded();

private:
    /// Maps each event of the registry under the type it answers.
    void OnCreate() override;

    /// Where now falls: the slot's place in the usable cycle, and how many whole cycles went before it.
    struct Position {
        size_t slot = 0;
        int64_t rounds = 0;
        int64_t end = 0;
    };

    /// The slots of the cycle in force of a known type, or nothing when a duration is negative.
    std::vector<CyclicEvent> UsableCycle() const;
    static int Duration(const CyclicEvent& slot);
    /// Null before the schedule starts or without a usable slot.
    std::optional<Position> Locate(const std::vector<CyclicEvent>& cycle, int64_t now) const;
    bool IsPlayerTakingPart() const;
    const std::map<std::string, CyclicEventControllerBase*>& Map() const;

    mutable std::vector<CyclicEventControllerBase*> _eventControllers;
    mutable std::map<std::string, CyclicEventControllerBase*> _eventControllerMap;
};

}  // namespace tandix
