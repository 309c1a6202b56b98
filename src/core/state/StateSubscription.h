#pragma once

#include "platform/runtime/Object.h"

#include <algorithm>
#include <concepts>
#include <ranges>
#include <vector>

namespace tandix {

class IStateSubscription {
public:
    virtual ~IStateSubscription() = default;
};

/// A set of subscribers that can be walked while subscribers come and go: walkers see a copy, which is brought up
/// to date only by RefreshSubscribers and only when something changed.
template <std::derived_from<IStateSubscription> T>
class StateSubscription {
public:
    virtual ~StateSubscription() = default;

    virtual void Subscribe(T* subscriber) {
        std::erase_if(_subscribers, [](const Entry& entry) { return !entry.IsAlive(); });
        if (std::ranges::count(_subscribers, subscriber, &Entry::subscriber) > 0) return;
        auto* object = dynamic_cast<Object*>(subscriber);
        _subscribers.push_back({subscriber, object, object != nullptr});
        _isDirty = true;
    }

    virtual void UnSubscribe(T* subscriber) {
        _isDirty |= std::erase_if(_subscribers, [&](const Entry& entry) { return entry.subscriber == subscriber; }) > 0;
    }

    void RefreshSubscribers() {
        if (!_isDirty) return;
        _subscribersCopy = _subscribers;
        _isDirty = false;
    }

    /// The copy as of the last refresh, leaving out engine objects that have been destroyed since. Walking it copies
    /// nothing; it must not outlive a call of RefreshSubscribers or ClearAll.
    auto Subscribers() const {
        return _subscribersCopy | std::views::filter(&Entry::IsAlive) |
               std::views::transform([](const Entry& entry) -> T& { return *entry.subscriber; });
    }

    /// Must not be called during a walk.
    void ClearAll() {
        if (_subscribers.empty()) return;
        _subscribers.clear();
        _subscribersCopy.clear();
        _isDirty = false;
    }

private:
    struct Entry {
        T* subscriber;
        Handle<Object> object;
        bool isObject;

        bool IsAlive() const { return !isObject || object; }
    };

    std::vector<Entry> _subscribers;
    std::vector<Entry> _subscribersCopy;
    bool _isDirty = true;
};

}  // namespace tandix
