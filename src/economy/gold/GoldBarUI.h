#pragma once

#include "economy/gold/CurrencyBar.h"
#include "economy/store/ShowStoreLocations.h"
#include "ui/widgets/HeldCounters.h"

namespace tandix {

/// The gold counter of the menu's top bar. A tap opens the store.
class GoldBarUI : public CurrencyBar, public HeldGoldCounter {
public:
    explicit GoldBarUI(ShowStoreLocations storeLocation = ShowStoreLocations::MainMenu) : _location(storeLocation) {}

    /// The gold bar of the tree that `node` hangs in (its scene, or the root a test built), or null.
    static GoldBarUI* InTreeOf(const Node& node);

    void SetGoldBarFreezeStatus(bool frozen) override { SetFrozen(frozen); }
    /// `collectStartPos` is in canvas space; zero means just below the bar.
    void CollectCoin(int coinAmount, bool showCollectAmountText = true, Vec2 collectStartPos = Vec2(0),
                     Action onCollectComplete = {}) override {
        Collect(coinAmount, showCollectAmountText, collectStartPos, std::move(onCollectComplete));
    }
    void PlayCoinsAnimation(int coinAmount) { CollectCoin(coinAmount); }
    void CompleteCollectGoldAnimationsImmediately();
    void OnGoldButtonClicked(ShowStoreLocations showStoreLocation);

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnDestroy() override;
    int Balance() const override;

    ShowStoreLocations _location;
};

}  // namespace tandix
