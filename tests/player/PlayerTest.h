#pragma once

#include "player/record/User.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "support/SignedInTest.h"

namespace tandix {

/// The game, with shorthands for the player record and its sync.
class PlayerTest : public SignedInTest {
protected:
    static const User& Record() { return Player().GetCurrentUser(); }
    static SyncController& Sync() { return *Controllers().SyncController; }

    static int Stock(PowerUpTypes type) {
        const auto entry = std::ranges::find(Record().PowerUpList, type, &PowerUpDTO::powerUpType);
        return entry != Record().PowerUpList.end() ? entry->powerUpAmount : -1;
    }

    /// Runs until the menu is open and the launch's own sync is over.
    void Settle() {
        WaitForMenu();
        AwaitSync();
    }

    void AwaitSync() {
        Game().WaitUntil("the sync to end", [] { return !Sync().IsSyncInProgress; });
    }

    void SyncNow() {
        Sync().SyncNow();
        AwaitSync();
    }

    /// The record without its bookkeeping, and without what is worked out or created on demand.
    static json::Value Values() {
        const json::Value record = json::ToValue(Record());
        json::Value values;
        for (const auto& [key, value] : record.Members()) {
            if (!key.ends_with("Delta")) values.Set(key, value);
        }
        for (const char* key : {"SyncFlagEnumList", "playerStats", "CycleEventProgress"}) values.Remove(key);
        return values;
    }

    static void ExpectValues(const json::Value& expected) {
        const json::Value actual = Values();
        for (const auto& [key, value] : expected.Members()) EXPECT_EQ(actual[key], value) << key;
    }
};

}  // namespace tandix
