#include "core/events/EventSystemController.h"

#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeName.h"

namespace tandix {

Guid EventSystemController::Subscribe(std::type_index type, Callback<const IEvent&> deliver) {
    if (!subscribers) subscribers = std::make_unique<std::map<std::type_index, Subscribers>>();
    ForgetEnded(type);
    Subscribers& ofType = (*subscribers)[type];
    if (!guids) guids = std::make_unique<std::map<Guid, std::type_index>>();
    // A random (version 4) GUID, which is never the empty one.
    const Guid guid{(_tokens.Next() & ~0xF000ull) | 0x4000ull, (_tokens.Next() >> 2) | (1ull << 63)};
    guids->emplace(guid, type);
    ofType.emplace_back(guid, std::move(deliver));
    return guid;
}

void EventSystemController::UnsubscribeFromEvent(Guid& guid) {
    if (!guids) return;
    const auto token = guids->find(guid);
    if (token == guids->end()) return;
    const std::type_index type = token->second;
    guids->erase(token);
    if (!subscribers) return;
    const auto ofType = subscribers->find(type);
    if (ofType == subscribers->end()) return;
    std::erase_if(ofType->second, [&](const auto& subscriber) { return subscriber.first == guid; });
    if (ofType->second.empty()) subscribers->erase(ofType);
    guid = {};
}

void EventSystemController::ForgetEnded(std::type_index type) {
    const auto ofType = subscribers->find(type);
    if (ofType == subscribers->end()) return;
    std::erase_if(ofType->second, [this](const auto& subscriber) {
        if (subscriber.second.IsAlive()) return false;
        guids->erase(subscriber.first);
        return true;
    });
    if (ofType->second.empty()) subscribers->erase(ofType);
}

void EventSystemController::Send(std::type_index declared, const IEvent& data) {
    const std::type_index type(typeid(data));
    if (subscribers) ForgetEnded(type);
    if (!subscribers || !subscribers->contains(type)) {
        return Log::Warning("Could not send event {}", QualifiedTypeName(typeid(data)));
    }
    // They subscribed for the record's own type; sent as one of its bases, it is for none of them.
    if (declared != type) return;
    // A copy, so that a handler may subscribe or unsubscribe anybody.
    std::vector<Callback<const IEvent&>> receivers;
    for (const auto& [guid, deliver] : subscribers->at(type)) receivers.push_back(deliver);
    for (const auto& receiver : receivers) receiver(data);
}

}  // namespace tandix
