/*
 * Keeps the bus's subscriptions in one list and matches records to them by exact type. Subscribing
 * returns the GUID that later removes the entry, while entries of dead owners are skipped when
 * sending and dropped at the next subscription.
 */
#include "core/events/EventSystemController.h"

#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeName.h"

namespace tandix {

Guid EventSystemController::Subscribe(const std::type_info& type, Callback<const IEvent&> deliver) {
    std::erase_if(_subscribers, [](const Subscriber& subscriber) { return !subscriber.deliver.IsAlive(); });
    // A random (version 4) GUID, which is never the empty one.
    const Guid guid{(_guids.Next() & ~0xF000ull) | 0x4000ull, (_guids.Next() >> 2) | (1ull << 63)};
    _subscribers.push_back({guid, type, std::move(deliver)});
    return guid;
}

void EventSystemController::UnsubscribeFromEvent(Guid& guid) {
    if (std::erase_if(_subscribers, [&](const Subscriber& subscriber) { return subscriber.guid == guid; })) guid = {};
}

void EventSystemController::Send(const std::type_info& type, const IEvent& data) {
    // Receivers are copied out first, because a handler may subscribe or unsubscribe and so change
    // the list during the loop.
    std::vector<Callback<const IEvent&>> receivers;
    for (const Subscriber& subscriber : _subscribers) {
        if (subscriber.type == type && subscriber.deliver.IsAlive()) receivers.push_back(subscriber.deliver);
    }
    if (receivers.empty()) Log::Warning("Could not send event {}", QualifiedTypeName(type));
    for (const auto& receiver : receivers) receiver(data);
}

}  // namespace tandix
