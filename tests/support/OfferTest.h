#pragma once

#include <fstream>

#include "economy/gold/GoldBarUI.h"
#include "economy/lives/LifeBarUI.h"
#include "platform/runtime/Scenes.h"

#include "support/SignedInTest.h"

namespace tandix {

/// A game for tests of offers and their screens.
class OfferTest : public SignedInTest {
protected:
    /// The data folder's own settings, for the next start.
    void UseSettings(const std::string& jsonText) { std::ofstream(folder.Path() / "settings.json") << jsonText; }

    /// Pays in the store's dialog, and waits for the goods and their flight.
    void Pay() { Do("until button #store-pay\ntap #store-pay\nwait 5"); }
    void Decline() { Do("until button #store-decline\ntap #store-decline\nwait 0.7"); }

    static GoldBarUI& GoldBar() { return *Scenes::Root().FindInChildren<GoldBarUI>(); }
    static bool IsABarFrozen() {
        return GoldBar().IsFrozen() || Scenes::Root().FindInChildren<LifeBarUI>()->IsFrozen();
    }
};

}  // namespace tandix
