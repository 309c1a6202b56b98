#pragma once

// The records carried by EventSystemController.

#include <cstdint>
#include <string>

#include "core/scenes/MenuPages.h"
#include "platform/runtime/Callback.h"

namespace tandix {

class PairMatchItem;
// The members are in the item vocabulary that the player record and the backend share.
enum class PairMatchItemTypes : std::int32_t;

/// Every record on the bus. Virtual, so that the bus sees a record's own type through a reference to a base.
struct IEvent {
    virtual ~IEvent() = default;
};

// The menu and the store

struct ShowMenuPageEvent : IEvent {
    explicit ShowMenuPageEvent(MenuPages page) : MenuPageToShow(page) {}
    MenuPages MenuPageToShow;
};

struct ShowStoreMenuPageSectionEvent : IEvent {
    enum class Section { SeasonalEventBundle, SkipItBundle, FreeGold, adBlockBundle };

    explicit ShowStoreMenuPageSectionEvent(Section section) : ShowSection(section) {}
    Section ShowSection;
};

struct StoreMenuPreloaderEvent : IEvent {
    explicit StoreMenuPreloaderEvent(bool show) : Show(show) {}
    bool Show;
};

struct PurchaseInitializedEvent : IEvent {};
/// Asks the store to restore the purchases of this account (the settings' button); the store raises the answer.
struct RestorePurchasesEvent : IEvent {
    explicit RestorePurchasesEvent(Callback<bool> onComplete) : OnComplete(std::move(onComplete)) {}
    Callback<bool> OnComplete;
};
struct LevelStartedEvent : IEvent {};

// Ads

/// The bandit's answer for that experiment, or its default, has been stored.
struct MABInitializedEvent : IEvent {
    explicit MABInitializedEvent(std::string experimentName) : ExperimentName(std::move(experimentName)) {}
    std::string ExperimentName;
};

struct AdItemContentLoadedEvent : IEvent {
    explicit AdItemContentLoadedEvent(PairMatchItem* target) : Target(target) {}
    PairMatchItem* Target;
};

struct AdBlockedEvent : IEvent {};
struct AdBlockingUpdatedEvent : IEvent {};
struct AdBlockTimeUpdatedEvent : IEvent {};
struct SkipItsUpdatedEvent : IEvent {};

// Rotating events

struct EventItemCollectedInLevelEvent : IEvent {
    EventItemCollectedInLevelEvent(int itemsSoFar, PairMatchItemTypes itemType)
        : ItemsCollectedThisLevelSoFar(itemsSoFar), ItemType(itemType) {}
    int ItemsCollectedThisLevelSoFar;
    PairMatchItemTypes ItemType;
};

struct SagaMapEventLevelRecipeItemCollected : IEvent {
    explicit SagaMapEventLevelRecipeItemCollected(PairMatchItemTypes type) : itemType(type) {}
    PairMatchItemTypes itemType;
};

struct CyclicEventEndedEvent : IEvent {};
struct DebugTimeUpdatedEvent : IEvent {};
struct ItemCollectEventUpdatedEvent : IEvent {};
struct RequestSagaHelpEvent : IEvent {};
struct SagaMapEventUpdatedEvent : IEvent {};
struct StreaksUpdatedEvent : IEvent {};

}  // namespace tandix
