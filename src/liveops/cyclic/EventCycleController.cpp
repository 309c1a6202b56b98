/*
 * Works out from a repeating list of timed slots which event runs now, when it ends and which
 * configuration it should use. Almost every answer goes the same way: the list in force is
 * filtered by UsableCycle, and Locate places the server time in it. Nothing about the position is
 * stored, so a changed schedule or clock takes effect at the next question. The event controllers
 * call in here for these answers and are themselves asked for unclaimed rewards, which take
 * precedence over the running slot.
 */
#include "liveops/cyclic/EventCycleController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/events/EventSystemController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/EventConfigChoice.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "platform/runtime/Log.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int DefaultSlotSeconds = 259200;

/// The types a slot may name. A known type without an event keeps its slot, in which no event runs.
bool IsKnownEventType(const std::string& type) {
    return type == "collect" || type == "saga" || type == "streak";
}

const EventCycleModelV2DTO& Config() {
    return *Controllers().ConfigController->EventCycleV2Config;
}

}  // namespace

void EventCycleController::OnCreate() {
    if (!ControllerManager::Instance()) return;
    const ControllerManager& controllers = Controllers();
    std::vector<CyclicEventControllerBase*> events;
    for (CyclicEventControllerBase* event :
         {static_cast<CyclicEventControllerBase*>(controllers.ItemCollectEventController),
          static_cast<CyclicEventControllerBase*>(controllers.SagaMapEventController),
          static_cast<CyclicEventControllerBase*>(controllers.StreakEventController)}) {
        if (event) events.push_back(event);
    }
    // An incomplete set is not kept: a list that is not empty would stop Map() from filling it in
    // later.
    if (events.size() == 3) SetEventControllers(std::move(events));
}

// Made when the component is created; a registry that was still being wired then gets it at the first question.
const std::map<std::string, CyclicEventControllerBase*>& EventCycleController::Map() const {
    if (_eventControllers.empty()) {
        const ControllerManager& controllers = Controllers();
        const_cast<EventCycleController*>(this)->SetEventControllers({controllers.ItemCollectEventController,
                                                                      controllers.SagaMapEventController,
                                                                      controllers.StreakEventController});
    }
    return _eventControllerMap;
}

// When two controllers answer the same type, the map keeps the first, while the list keeps both.
void EventCycleController::SetEventControllers(std::vector<CyclicEventControllerBase*> controllers) {
    _eventControllers = std::move(controllers);
    _eventControllerMap.clear();
    for (CyclicEventControllerBase* controller : _eventControllers) {
        if (!_eventControllerMap.emplace(controller->GetEventType(), controller).second)
            Log::Error("Two rotating events answer the type {}", controller->GetEventType());
    }
}

bool EventCycleController::UsingFutureEventsCycle() const {
    const EventCycleModelV2DTO& config = Config();
    const int future = config.futureEventCycleStartTimestamp;
    // Both comparisons with the future start are strict. With starts of 100 and 200, second 200
    // still belongs to the first cycle and 201 to the future one. A future start at or before the
    // normal one is ignored.
    return future >= 1 && future < ServerNow() && config.startTimestamp < future;
}

int EventCycleController::GetEventStartTimestamp() const {
    // Start and slot list are chosen by the same test and have to stay paired; one cycle's slots
    // measured from the other's start would give wrong positions.
    return UsingFutureEventsCycle() ? Config().futureEventCycleStartTimestamp : Config().startTimestamp;
}

const std::vector<CyclicEvent>& EventCycleController::GetEventCycle() const {
    return UsingFutureEventsCycle() ? Config().futureEventCycle : Config().eventCycle;
}

int EventCycleController::Duration(const CyclicEvent& slot) {
    // A duration of 0 means the default of three days, so a slot never has zero length.
    return slot.eventDurationInSeconds == 0 ? DefaultSlotSeconds : slot.eventDurationInSeconds;
}

std::vector<CyclicEvent> EventCycleController::UsableCycle() const {
    std::vector<CyclicEvent> cycle;
    for (const CyclicEvent& slot : GetEventCycle()) {
        // Tested before the type, so one negative duration empties the whole cycle, even on a slot
        // that would be dropped anyway.
        if (Duration(slot) < 0) return {};
        // A dropped slot takes its time with it. With collect 100, an unknown type 50 and saga
        // 100, the cycle is 200 seconds long and saga begins right after collect.
        if (IsKnownEventType(slot.eventType)) cycle.push_back(slot);
    }
    return cycle;
}

// A boundary second belongs to the slot that ends there, and second 0 to slot 0. Whole cycles are counted at once
// rather than walked, so a cycle of one-second slots started years ago costs no more than any other.
std::optional<EventCycleController::Position> EventCycleController::Locate(const std::vector<CyclicEvent>& cycle,
                                                                           int64_t now) const {
    // Sums are kept in 64 bits, since many slots or a far end can exceed an int. Example with a
    // start of 1000 and slots of 100 and 50: at 1150, 150 seconds have passed, which gives round
    // 0, slot 1 and an end of 1150. At 1151 it is round 1, one second in, so slot 0 with an end of
    // 1000 + 150 + 100 = 1250.
    const int64_t start = GetEventStartTimestamp();
    if (cycle.empty() || now < start) return {};
    int64_t length = 0;
    for (const CyclicEvent& slot : cycle) length += Duration(slot);
    if (length <= 0) return {};

    const int64_t elapsed = now - start;
    Position position;
    int64_t intoRound = elapsed;
    // Second 0 is kept out of the formula: for a cycle one second long, (0 - 1) / 1 would give
    // round -1.
    if (elapsed > 0) {
        position.rounds = (elapsed - 1) / length;
        intoRound = elapsed - position.rounds * length;
    }
    int64_t boundary = 0;
    for (size_t slot = 0; slot < cycle.size(); ++slot) {
        boundary += Duration(cycle[slot]);
        if (intoRound <= boundary) {
            position.slot = slot;
            break;
        }
    }
    position.end = start + position.rounds * length + boundary;
    return position;
}

bool EventCycleController::IsPlayerTakingPart() const {
    return Controllers().UserController->GetUserLevel() >= Config().startingLevel;
}

std::optional<CyclicEvent> EventCycleController::GetCurrentCyclicEvent() const {
    // Below the starting level no slot counts as running, so no event type is active.
    if (!IsPlayerTakingPart()) return {};
    const std::vector<CyclicEvent> cycle = UsableCycle();
    const std::optional<Position> position = Locate(cycle, ServerNow());
    if (!position) return {};
    return cycle[position->slot];
}

int EventCycleController::GetEventEndTimestamp() const {
    const int now = ServerNow();
    // Before the schedule begins the answer is its start, as it is without a usable cycle. The
    // player's level is not looked at here.
    if (now <= GetEventStartTimestamp()) return GetEventStartTimestamp();
    const std::vector<CyclicEvent> cycle = UsableCycle();
    const std::optional<Position> position = Locate(cycle, now);
    if (!position) return GetEventStartTimestamp();
    // The position is computed in 64 bits but timestamps are handed out as int, hence the cap.
    return static_cast<int>(std::min<int64_t>(position->end, INT32_MAX));
}

// Gives each event type in the cycle the number of its occurrences before the running slot, so
// consecutive occurrences get consecutive indices. Without a position all controllers get 0.
void EventCycleController::SetEventConfigIndices() {
    const std::vector<CyclicEvent> cycle = UsableCycle();
    const std::optional<Position> position = IsPlayerTakingPart() ? Locate(cycle, ServerNow()) : std::nullopt;
    if (!position) {
        for (const auto& [type, controller] : Map()) controller->SetEventConfigIndex(0);
        return;
    }
    // Occurrences of each type that began before the running slot.
    std::map<std::string, int64_t> before;
    for (size_t slot = 0; slot < cycle.size(); ++slot) {
        // Each slot of a type adds the full rounds, plus one if it has already passed in this
        // round. With collect, saga, collect, two full rounds and saga running, collect gets (2 +
        // 1) + 2 = 5 and saga gets 2.
        before[cycle[slot].eventType] += position->rounds + (slot < position->slot ? 1 : 0);
    }
    for (const CyclicEvent& slot : cycle) {
        const auto controller = Map().find(slot.eventType);
        if (controller == Map().end()) continue;
        // The remainder keeps the count within int and not negative. A type with several slots is
        // set several times to the same value.
        controller->second->SetEventConfigIndex(static_cast<int>(before[slot.eventType] % INT32_MAX));
    }
}

void EventCycleController::SetActiveEventEndTimestamp() {
    Controllers().UserController->SetCurrentCyclicEventEndTimestamp(GetEventEndTimestamp());
}

bool EventCycleController::HasNewEvent() const {
    // Strict, matching Locate: the end second itself still belongs to the stored occurrence.
    return Controllers().UserController->GetCurrentCyclicEventEndTimestamp() < ServerNow();
}

bool EventCycleController::IsEventTypeActive(const std::string& eventType) const {
    const std::optional<CyclicEvent> current = GetCurrentCyclicEvent();
    return current && current->eventType == eventType;
}

bool EventCycleController::DifferentEventHasUnclaimedRewards(const std::string& eventName) const {
    return std::ranges::any_of(Map(), [&eventName](const auto& entry) {
        // Relies on HasUnclaimedRewards reading without repair; a repair would ask this question
        // again from the other side.
        return entry.first != eventName && entry.second->HasUnclaimedRewards();
    });
}

CyclicEventControllerBase* EventCycleController::GetCurrentEventController() const {
    // Called for its effect: it fills _eventControllers, which the loop reads directly.
    Map();
    for (CyclicEventControllerBase* controller : _eventControllers) {
        // An event that still owes rewards goes before the one whose slot runs; among several,
        // list order decides.
        if (controller->HasUnclaimedRewards()) return controller;
    }
    const std::optional<CyclicEvent> current = GetCurrentCyclicEvent();
    if (!current) return nullptr;
    const auto found = Map().find(current->eventType);
    return found == Map().end() ? nullptr : found->second;
}

bool IsFutureCycleInForce() {
    // Lets the configuration lists switch by the very test that switches the slots, so indices and
    // lists belong to the same cycle.
    return Controllers().EventCycleController->UsingFutureEventsCycle();
}

void EventCycleController::EventEnded() {
    // Holds no state to reset: the position follows from the clock, and the event controllers
    // react by checking their availability.
    Controllers().EventSystemController->SendEvent(CyclicEventEndedEvent());
}

}  // namespace tandix
