#pragma once

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/time/TimeController.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"

/// The controllers that nearly all ad code asks. For .cpp files.
namespace tandix::ads {

inline ConfigController& Config() {
    return *Controllers().ConfigController;
}

inline EventSystemController& Bus() {
    return *Controllers().EventSystemController;
}

inline bool HasElapsed(int seconds, int since) {
    return ServerNow() >= SaturatingAdd(since, seconds);
}

inline void OpenStoreAt(ShowStoreMenuPageSectionEvent::Section section) {
    Bus().SendEvent(ShowMenuPageEvent(MenuPages::StoreMenu));
    Bus().SendEvent(ShowStoreMenuPageSectionEvent(section));
}

/// Calls `method` once: now if remote configuration has been fetched, else when it first is.
template <class T>
void WhenConfigFetched(T* owner, void (T::*method)()) {
    if (Config().IsRemoteConfigFetched) return (owner->*method)();
    Config().OnRemoteConfigFetched.Add(owner, [owner, method] {
        Config().OnRemoteConfigFetched.RemoveAll(owner);
        (owner->*method)();
    });
}

}  // namespace tandix::ads
