/*
 * Edits handler lists by copying: each change builds a new list from the handlers whose owners are
 * alive and swaps it in. A raise in progress holds the old list, so its iteration stays valid.
 * Dead handlers are dropped at the next change.
 */
#include "platform/runtime/Event.h"

#include <algorithm>

namespace tandix {

EventBase::Handlers EventBase::LiveHandlers() const {
    Handlers handlers = _handlers ? *_handlers : Handlers();
    std::erase_if(handlers, [](const Handler& handler) { return !handler.owner.IsAlive(); });
    return handlers;
}

bool EventBase::HasHandlers() const {
    return _handlers && std::ranges::any_of(*_handlers, [](const Handler& h) { return h.owner.IsAlive(); });
}

Subscription EventBase::Append(const Owner& owner, const MethodKey& method, std::shared_ptr<const void> callback) {
    // Incremented before use, so the first subscription is 1 and none of the early ones equals
    // `Subscription::None`, which is 0.
    const Subscription subscription{++_lastSubscription};
    Handlers handlers = LiveHandlers();
    handlers.push_back({owner, method, subscription, std::move(callback)});
    _handlers = std::make_shared<Handlers>(std::move(handlers));
    return subscription;
}

// Searches from the back. With handlers A, B, A, removing A leaves A, B.
void EventBase::RemoveLast(const std::function<bool(const Handler&)>& matches) {
    Handlers handlers = LiveHandlers();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), matches);
    // The base of a reverse iterator lies one element past it, hence the `std::next` to erase the
    // match itself.
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
    _handlers = std::make_shared<Handlers>(std::move(handlers));
}

void EventBase::Remove(Subscription subscription) {
    RemoveLast([&](const Handler& handler) { return handler.subscription == subscription; });
}

void EventBase::RemoveMethod(const Owner& owner, const MethodKey& method) {
    RemoveLast([&](const Handler& handler) { return handler.owner == owner && handler.method == method; });
}

void EventBase::RemoveAll(const Object* owner) {
    Handlers handlers = LiveHandlers();
    std::erase_if(handlers, [leaving = Owner(owner)](const Handler& handler) { return handler.owner == leaving; });
    _handlers = std::make_shared<Handlers>(std::move(handlers));
}

}  // namespace tandix
