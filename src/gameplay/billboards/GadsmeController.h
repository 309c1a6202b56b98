#pragma once

#include "gameplay/item/ItemList.h"
#include "platform/runtime/Component.h"

namespace tandix {

class Camera;

/// Keeps one pair of billboard items ready, outside any scene, and lends it to the levels that get one.
class GadsmeController : public Component {
public:
    static constexpr int AdItemsToCreate = 2;

    /// Once the ad mediation has initialised.
    void Init();
    void RegisterGameCamera(Camera& camera);

    /// Whether the player's level gets the pair.
    bool CanShowItem() const;
    /// In pairs.
    int GetAdItemCount() const { return 1; }
    /// The level takes them into its tray, then calls `AdItemsPlaced`.
    PairMatchItemList GetAdItems();
    void AdItemsPlaced();
    void ItemsMatched(int secondsInLevel);
    void ReturnAdItemsToContainer();
    /// Both faces of an item show an ad.
    void ContentLoaded() { _wasFilledByGadsme = true; }

private:
    void OnCreate() override;
    void CreateItemsIfEnabled();
    void CreateItems();
    void ListenToSdk();

    Node* _container = nullptr;
    std::vector<Handle<class GadsmeItem>> _pairMatchItems;
    std::vector<Handle<GadsmeItem>> _replacedItems;  // they may still be on their way out of the tray
    bool _isInitialized = false;
    bool _wasFilledByGadsme = false;
    bool _areItemsLent = false;
    bool _itemsMatched = false;
};

}  // namespace tandix
