#pragma once

// The two kinds of list in a player record: sets kept in order of arrival, and amounts per booster type.

#include <algorithm>
#include <vector>

#include "platform/runtime/Saturating.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {

// False when the list already holds the item.
template <class Item>
bool AppendIfAbsent(std::vector<Item>& list, const Item& item) {
    if (std::ranges::find(list, item) != list.end()) return false;
    list.push_back(item);
    return true;
}

template <class Entry>
concept BoosterEntry = requires(Entry entry) { entry.powerUpType; };

inline int& AmountOf(PowerUpDTO& entry) {
    return entry.powerUpAmount;
}
inline int& AmountOf(PowerUpUsageDTO& entry) {
    return entry.powerUpUsageAmount;
}

// A missing entry is appended with the amount 0.
template <BoosterEntry Entry>
int& AmountOf(std::vector<Entry>& list, PowerUpTypes type) {
    const auto entry = std::ranges::find(list, type, &Entry::powerUpType);
    return AmountOf(entry != list.end() ? *entry : list.emplace_back(Entry{.powerUpType = type}));
}

template <BoosterEntry Entry>
void AddAmount(std::vector<Entry>& list, PowerUpTypes type, int amount) {
    int& stored = AmountOf(list, type);
    stored = SaturatingAdd(stored, amount);
}

// Applies a delta: a set gains its items, and boosters change by its amounts but stop at 0.
template <class Item>
void ApplyDelta(std::vector<Item>& list, const std::vector<Item>& delta) {
    for (Item item : delta) {
        if constexpr (BoosterEntry<Item>) {
            int& stored = AmountOf(list, item.powerUpType);
            stored = std::max(SaturatingAdd(stored, AmountOf(item)), 0);
        } else {
            AppendIfAbsent(list, item);
        }
    }
}

// What is left of a delta without `part`. A booster keeps its entry, also at 0 or below.
template <class Item>
std::vector<Item> DeltaWithout(std::vector<Item> delta, const std::vector<Item>& part) {
    for (Item item : part) {
        if constexpr (BoosterEntry<Item>) {
            AddAmount(delta, item.powerUpType, SaturatingSubtract(0, AmountOf(item)));
        } else {
            std::erase(delta, item);
        }
    }
    return delta;
}

}  // namespace tandix
