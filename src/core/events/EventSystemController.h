#pragma once

#include <concepts>
#include <typeindex>
#include <vector>

#include "core/events/BusEvents.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Random.h"

namespace tandix {

/// Names one subscription. The default one stands for none.
struct Guid {
    uint64_t high = 0, low = 0;

    bool operator==(const Guid&) const = default;
};

template <std::derived_from<IEvent> T>
class ISubscribeToEvent {
public:
    virtual ~ISubscribeToEvent() = default;
    virtual void OnEvent(const T& data) = 0;
};

/// The event bus, keyed by the exact type of the record. Delivery is synchronous and goes to those who were
/// subscribed when it began. A subscription also ends with its owner.
///
///     _guid = bus.SubscribeToEvent<SkipItsUpdatedEvent>({this, &Panel::Refresh});
///     bus.SendEvent(SkipItsUpdatedEvent());
class EventSystemController : public Object {
public:
    template <std::derived_from<IEvent> T>
    Guid SubscribeToEvent(Callback<const T&> handler) {
        const auto deliver = [handler](const IEvent& data) { handler(static_cast<const T&>(data)); };
        return Subscribe(typeid(T), {handler.GetOwner(), deliver});
    }

    template <class T, std::derived_from<ISubscribeToEvent<T>> Receiver>
    Guid SubscribeToEvent(Receiver* subscriber) {
        ISubscribeToEvent<T>* receiver = subscriber;
        return SubscribeToEvent<T>({subscriber, [receiver](const T& data) { receiver->OnEvent(data); }});
    }

    /// Empties `guid`. One that the bus does not hold is left alone.
    void UnsubscribeFromEvent(Guid& guid);

    /// Goes to the subscribers of the record's own type, not of a type it derives from. Warns when nobody listens.
    template <std::derived_from<IEvent> T>
    void SendEvent(const T& data = {}) {
        Send(typeid(data), data);
    }

private:
    struct Subscriber {
        Guid guid;
        std::type_index type;
        Callback<const IEvent&> deliver;
    };

    Guid Subscribe(const std::type_info& type, Callback<const IEvent&> deliver);
    void Send(const std::type_info& type, const IEvent& data);

    std::vector<Subscriber> _subscribers;
    Rng _guids = Random::Fresh();
};

}  // namespace tandix
