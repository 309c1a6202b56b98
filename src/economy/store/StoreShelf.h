#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "economy/store/ShowStoreLocations.h"
#include "economy/store/StoreHost.h"
#include "platform/ui/Builder.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

class CountdownLabel;
class FreeGoldAdTile;
class FreeGoldTile;

enum class StoreTypes : std::uint8_t {
    Basic = 10,     // a short list that ends in "More Offers"
    Advanced = 20,  // everything
};

/// The tiles that the menu's store page and the mini store have in common, as one column.
class StoreShelf : public Widget {
public:
    StoreShelf(StoreHost& host, ShowStoreLocations location, bool offersSkipIts)
        : _host(host), _location(location), _offersSkipIts(offersSkipIts) {}

    /// After a change of layout, for the list to go back to its top.
    Event<> OnArranged;

    void ArrangeItemsAsStoreType(StoreTypes storeType, bool refresh = false);
    void InitializeFreeTiles();
    /// The countdowns of the free tiles rest until the tiles are initialized again.
    void StopFreeTileTimers();
    /// Reports where it was bought, and takes away a tile that is sold only once.
    void OnPurchased(ProductTypes productType, bool alreadyPurchased);
    /// A tile of the screen's own, among the offers at the top.
    void AddOffer(ProductTypes productType, const Ui& tile);
    Widget& FreeGoldSection() const { return *_freeSection; }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnApplicationPause(bool isPaused) override;
    void OnSurveyClosed();
    Ui BuildOffers();
    Ui BuildBundles();
    Ui BuildGoldPacks();
    void ArrangeStarterOffer(bool isFull);
    void OnMoreOfferButtonClicked();
    void OnSurveyButtonClicked();
    void OnSurveyAssessmentResponseReceived(bool isCompleted, int completedAt);

    StoreHost& _host;
    ShowStoreLocations _location;
    bool _offersSkipIts;
    StoreTypes _currentStoreType{};  // neither, until it is first arranged
    InAppOfferTypes _currentInAppOfferType{};
    std::map<ProductTypes, Handle<Widget>> _tiles;
    std::vector<Handle<Widget>> _fullListOnly;
    Handle<Widget> _offers, _freeSection, _freeRow, _goldGrid, _surveyParent, _moreOfferParent;
    Handle<FreeGoldTile> _freeGold;
    Handle<FreeGoldAdTile> _freeGoldAd;
    Handle<CountdownLabel> _starterOfferTimerText;
    bool _isSurveyClicked = false;
    bool _isSurveyResponseCheckInProgress = false;
};

}  // namespace tandix
