/*
 * Keeps two billboard items parked under a far-off container, lends them to a level and takes them
 * back when the active scene changes or an item is destroyed unmatched. GetAdItems starts the
 * loan, AdItemsPlaced records the level, and ItemsMatched prepares a fresh pair while the matched
 * one is set aside until the return. The lent and matched flags make each of these steps run once,
 * although both items of a pair report it.
 */
#include "gameplay/billboards/GadsmeController.h"

#include <algorithm>

#include "ads/Collaborators.h"
#include "ads/billboards/GadsmeDTO.h"
#include "analytics/AnalyticsController.h"
#include "gameplay/billboards/GadsmeItem.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Scenes.h"
#include "platform/sdk/BillboardSdk.h"

namespace tandix {
namespace {

constexpr Vec3 ContainerPosition{0, -60, 0};  // far below any tray

BillboardSdk& Sdk() {
    return Service<BillboardSdk>();
}

}  // namespace

void GadsmeController::OnCreate() {
    _container = &GetNode().AddChild("Container");
    _container->SetLocalPosition(ContainerPosition);
    // The items outlive the scene that borrowed them.
    Scenes::OnActiveChanged().Add(this, &GadsmeController::ReturnAdItemsToContainer);
}

void GadsmeController::Init() {
    // Both settings go in before Initialize, so that the SDK starts with them.
    Sdk().SetGdprApplies(false);
    Sdk().SetAudioAdsEnabled(false);
    Sdk().Initialize();
    ListenToSdk();
    _isInitialized = true;
    // Only when billboards are on: each face asks the network for its content, and logs an error when it gets none.
    ads::WhenConfigFetched(this, &GadsmeController::CreateItemsIfEnabled);
}

void GadsmeController::CreateItemsIfEnabled() {
    // GetAdItems may have made the pair before the config arrived, and the empty check prevents a
    // second one.
    if (ads::Config().GadsmeConfig->enabled && _pairMatchItems.empty()) CreateItems();
}

void GadsmeController::ListenToSdk() {
    Sdk().OnPlacementVisible.Add([](const std::string& id) { Log::Info("Visible event from placement {}", id); });
    Sdk().OnPlacementViewable.Add([](const std::string& id) { Log::Info("Viewable event from placement {}", id); });
    Sdk().OnImpression.Add([](const BillboardImpression& impression) {
        Log::Info("Placement {} had an impression. With {} currency and {} revenue.", impression.placementId,
                  impression.currency, impression.revenue);
    });
    Sdk().OnPlacementLoaded.Add(this, &GadsmeController::ContentLoaded);
}

void GadsmeController::RegisterGameCamera(Camera& camera) {
    Sdk().SetMainCamera(camera);
    if (!_isInitialized) Sdk().Initialize();
}

// With a cooldown of 3 and a last ad level of 20, level 20 gets the pair again when replayed, 21
// to 23 go without, and 24 gets it, as long as unlockLevel is reached. The sum saturates, so that
// a huge cooldown cannot overflow.
bool GadsmeController::CanShowItem() const {
    const GadsmeDTO& config = *ads::Config().GadsmeConfig;
    const int level = Player().GetUserLevel();
    const int last = Player().GetLastLevelGadsmeAdWasShown();
    return config.enabled && level >= config.unlockLevel &&
           (level == last || level > SaturatingAdd(last, config.levelCooldown));
}

void GadsmeController::CreateItems() {
    Sdk().RefreshStaticAds();
    _wasFilledByGadsme = false;
    // Appended rather than assigned, because a level can replace the pair more than once and the
    // return has to destroy every old item.
    _replacedItems.insert(_replacedItems.end(), _pairMatchItems.begin(), _pairMatchItems.end());
    _pairMatchItems.clear();
    for (int i = 0; i < AdItemsToCreate; ++i) {
        _pairMatchItems.emplace_back(_container->Spawn<GadsmeItem>("GadsmeItem"))->Park();
    }
}

PairMatchItemList GadsmeController::GetAdItems() {
    // A booster may have taken them out of the tray without a match.
    if (_pairMatchItems.empty() || std::ranges::any_of(_pairMatchItems, std::logical_not())) {
        Log::Error("PairMatchItems were null when being requested for placement in game, creating them now");
        CreateItems();
    }
    for (GadsmeItem* item : _pairMatchItems) item->SetActive(true);
    _areItemsLent = true;
    return {_pairMatchItems.begin(), _pairMatchItems.end()};
}

void GadsmeController::AdItemsPlaced() {
    _itemsMatched = false;
    const int level = Player().GetUserLevel();
    Controllers().AnalyticsController->AdItemShow(level, _wasFilledByGadsme);
    Player().SetLastLevelGadsmeAdWasShown(level);
}

void GadsmeController::ItemsMatched(int secondsInLevel) {
    // Both items of the pair raise this, and only the first call counts until AdItemsPlaced clears
    // the flag.
    if (std::exchange(_itemsMatched, true)) return;
    // Not the player's level, which has moved on already when this pair was the last.
    const int level = Player().GetLastLevelGadsmeAdWasShown();
    Controllers().AnalyticsController->AdItemMatched(level, secondsInLevel);
    Player().SetLastLevelGadsmeItemWasMatched(level);
    CreateItems();
}

void GadsmeController::ReturnAdItemsToContainer() {
    // The first call takes the whole pair back; later ones do nothing until the next loan.
    if (!std::exchange(_areItemsLent, false)) return;
    for (GadsmeItem* item : std::exchange(_replacedItems, {})) {
        if (item) item->DestroyNode();
    }
    for (GadsmeItem* item : _pairMatchItems) {
        if (!item) continue;
        // The parent changes first, because Park zeroes the local position, which must then mean
        // the container's origin.
        item->GetNode().SetParent(*_container);
        item->Park();
    }
    // After a match, CreateItems has already refreshed the ads.
    if (!_itemsMatched) Sdk().RefreshStaticAds();
}

}  // namespace tandix
