#pragma once

#include <compare>
#include <concepts>
#include <map>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/events/BusEvents.h"
#include "platform/runtime/Callback.h"
#include "platform/runtime/Random.h"

namespace tandix {

/// Names one subscription. The default one stands for none.
struct Guid {
    uint64_t high = 0, low = 0;

    auto operator<=>(const Guid&) const = default;
};

template <std::derived_from<IEvent> T>
class ISubscribeToEvent {
public:
    virtual ~ISubscribeToEvent() = default;
    virtual void OnEvent(const T& data) = 0;
};

/// The event bus, keyed by the exact type of the record. Delivery is synchronous and goes to those who were
/// subscribed when it began, in the order they subscribed. A subscription also ends with its owner.
///
///     _guid = bus.SubscribeToEvent<SkipItsUpdatedEvent>({this, &Panel::Refresh});
///     bus.SendEvent(SkipItsUpdatedEvent());
class EventSystemController : public Object {
public:
    template <std::derived_from<IEvent> T>
    Guid SubscribeToEvent(Callback<const T&> handler) {
        const auto deliver = [handler](const IEvent& data) { handler(static_cast<const T&>(data)); };
        return Subscribe(std::type_index(typeid(T)), {handler.GetOwner(), deliver});
    }

    template <class T, std::derived_from<ISubscribeToEvent<T>> Receiver>
    Guid SubscribeToEvent(Receiver* subscriber) {
        ISubscribeToEvent<T>* receiver = subscriber;
        return SubscribeToEvent<T>({subscriber, [receiver](const T& data) { receiver->OnEvent(data); }});
    }

    /// Empties `guid`. One that the bus does not hold is left alone.
    void UnsubscribeFromEvent(Guid& guid);

    /// Goes to the subscribers of the record's own type, not of a type it derives from; and since they subscribed
    /// for that type, a record sent as one of its bases finds them but reaches none. Warns when nobody listens.
    template <std::derived_from<IEvent> T>
    void SendEvent(const T& data = {}) {
        Send(std::type_index(typeid(T)), data);
    }

private:
    /// Token and subscriber, in the order of subscription.
    using Subscribers = std::vector<std::pair<Guid, Callback<const IEvent&>>>;

    Guid Subscribe(std::type_index type, Callback<const IEvent&> deliver);
    void Send(std::type_index declared, const IEvent& data);
    /// Forgets the subscriptions of `type` whose owners are gone, and the type itself once none is left.
    void ForgetEnded(std::type_index type);

    // Both are made on the first subscription. A type has an entry only while somebody subscribes to it.
    std::unique_ptr<std::map<std::type_index, Subscribers>> subscribers;
    std::unique_ptr<std::map<Guid, std::type_index>> guids;
    Rng _tokens = Random::Fresh();
};

}  // namespace tandix
