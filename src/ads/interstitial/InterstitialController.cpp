/*
 * Decides whether an interstitial may show at a given place, and shows it. A request passes the
 * ad-removal test, then CanShowInterstitial, then ad blocking, and only after these reaches the
 * advertisement facade. Levels and waits come from the placement table and the cooldown config,
 * unless GetModelConfig returns the bandit's picks, which then take over the unlock level and the
 * global wait. When the bandit reports its results, the picks are also checked as a set before
 * they are saved to the player record.
 */
#include "ads/interstitial/InterstitialController.h"

#include <algorithm>

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "ads/ad_block/AdBlockController.h"
#include "ads/models/MABController.h"
#include "player/network/wire/ProductCatalogue.h"

namespace tandix {
namespace {

// In the order of `InterstitialType`.
constexpr std::array<std::string_view, 12> TypeNames = {
    "LevelEnd",        "PauseGame",  "ResumeLevel",        "LevelEndPreStar", "LevelStart", "ReturnShop",
    "ReturnChestOpen", "ReturnTeam", "ReturnLeaderboards", "AppOpen",         "AppResume",  "EyeBreak",
};

// What the bandit picks, in the order in which a pick is matched to them.
enum Pick { Frequency, RegularUnlock, EyeBreakUnlock, RemoveAds, RemoveAdsOffer, PickCount };
// Must keep the order of Pick, since a position found here is used as the index of the sorted
// picks.
constexpr std::array<std::string_view, PickCount> PickNames = {
    "interstitial.frequency", "regular.interstitial.unlock", "eyebreak.interstitial.unlock",
    "tandix.removeads",       "tandix.removeadsoffer",
};

InterstitialPlacementConfig BuiltInPlacement(InterstitialType type) {
    const bool enabled = type == InterstitialType::LevelEnd || type == InterstitialType::PauseGame;
    // LevelEnd comes out enabled from level 3, with the global cooldown and no local one. AppOpen
    // comes out disabled, with level 3, no global cooldown and 60 seconds of its own.
    return {.placementType = std::string(TypeNames[static_cast<std::size_t>(type)]),
            .enabled = enabled,
            .unlockLevel = 3,
            .useGlobalCooldown = type != InterstitialType::AppOpen,
            .localCooldown = enabled ? 0 : 60};
}

// A pick answers to the first name that its key or its placement names. Of several picks for one name the last counts.
std::array<const ExperimentalIAP*, PickCount> SortPicks(const MABPicks& picks) {
    std::array<const ExperimentalIAP*, PickCount> found{};
    for (const auto& [key, pick] : picks) {
        // Names are tried in order against both texts, so a pick with the key "tandix.removeads"
        // and the placement "interstitial.frequency" is taken as the frequency.
        const auto name = std::ranges::find_if(
            PickNames, [&](std::string_view candidate) { return key == candidate || pick.placement_id == candidate; });
        // The pointer leads into the caller's picks, so the result is usable only as long as they
        // are.
        if (name != PickNames.end()) found[name - PickNames.begin()] = &pick;
    }
    return found;
}

// Empty for a sound pick.
std::string FindFault(const ExperimentalIAP& pick) {
    // Product picks carry an id, which must be in the store catalogue. The others carry a number,
    // which must be above zero.
    if (pick.placement_id == PickNames[RemoveAds] || pick.placement_id == PickNames[RemoveAdsOffer]) {
        const bool isKnown = FindStoreProduct(pick.pick_id) != nullptr;
        return isKnown ? "" : "Null product when searching for id " + pick.pick_id;
    }
    return pick.value > 0 ? "" : fmt::format("Invalid value of {} for id {}", pick.value, pick.pick_id);
}

}  // namespace

// Built during static initialisation. TypeNames is constexpr, so it is ready by then whatever the
// order of other statics.
const InterstitialController::Placements InterstitialController::DEFAULT_PLACEMENTS = [] {
    Placements placements;
    for (std::size_t i = 0; i < TypeNames.size(); ++i) {
        const auto type = static_cast<InterstitialType>(i);
        placements[type] = {BuiltInPlacement(type)};
    }
    return placements;
}();

InterstitialController::InterstitialController() {
    ads::WhenConfigFetched(this, &InterstitialController::LoadPlacementConfigs);
    // A guid that is already set means that the handler is subscribed, and a second subscription
    // would check and save the same results twice.
    if (MabInitializedEventGuid != Guid{}) return;
    const auto validate = [this](const MABInitializedEvent& event) {
        if (event.ExperimentName == Experiment) ValidateModelResults();
    };
    MabInitializedEventGuid = ads::Bus().SubscribeToEvent<MABInitializedEvent>({this, validate});
}

// The fetched list replaces the built-in one: a placement that it does not name never shows.
void InterstitialController::LoadPlacementConfigs() {
    _placementConfigs.clear();
    const auto& placements = ads::Config().InterstitialConfig->placements;
    if (!placements) return;
    for (const InterstitialPlacementConfig& config : *placements) {
        const auto name = std::ranges::find(TypeNames, config.placementType);
        // A name that is not in the table is skipped, so one unknown entry does not spoil the rest
        // of the list.
        if (name == TypeNames.end()) continue;
        _placementConfigs[static_cast<InterstitialType>(name - TypeNames.begin())] = {config};
    }
}

void InterstitialController::ShowInterstitial(InterstitialType type, const std::string& interstitialShowLocation,
                                              bool forceShowAd) {
    // Forcing gets past ad removal only. The placement's rules and ad blocking still apply to a
    // forced ad.
    if (IsAdsRemoved() && !forceShowAd) return;
    if (!CanShowInterstitial(type)) return;

    AdvertisementController& facade = *Controllers().AdvertisementController();
    AdBlockController& adBlock = *Controllers().AdBlockController;
    if (adBlock.IsAdBlockingEnabled()) {
        // Opened and closed are reported although nothing was shown, so code that waits for the ad
        // to close can go on. The early return leaves the count and the placement's last time
        // untouched, so a blocked ad uses up no local cooldown.
        facade.ManuallyTriggerOnInterstitialAdOpened();
        facade.ManuallyTriggerOnInterstitialAdClosed();
        adBlock.AdBlocked(true);
        return;
    }
    facade.ShowInterstitial(facade.InterstitialAdUnitId(), interstitialShowLocation, false);
    ++_interstitialsWatched;
    SetLastWatched(type, ServerNow());
}

bool InterstitialController::CanShowInterstitial(InterstitialType type) const {
    const auto found = _placementConfigs.find(type);
    if (found == _placementConfigs.end() || !found->second.config.enabled) return false;
    // Bound by reference, so the entry is read in place.
    const auto& [config, lastWatched] = found->second;

    int globalCooldown = GetGlobalInterCooldown();
    int unlockLevel = config.unlockLevel;
    // The bandit's single frequency replaces all three steps of the global cooldown. Whether the
    // placement is enabled, whether it uses the global cooldown and its local cooldown still come
    // from the placement's own config.
    if (const auto model = GetModelConfig()) {
        globalCooldown = model->interFrequency;
        unlockLevel =
            type == InterstitialType::EyeBreak ? model->eyeBreakInterUnlockLevel : model->regularInterUnlockLevel;
    }
    if (Player().GetUserLevel() < unlockLevel) return false;

    const int lastAd = Controllers().AdvertisementController()->GetGlobalLastWatched();
    // The global wait runs from the last ad that the facade knows of. With a wait of 60 and a last
    // ad at 1000, the test passes from 1060 on.
    if (config.useGlobalCooldown && !ads::HasElapsed(globalCooldown, lastAd)) return false;
    return ads::HasElapsed(config.localCooldown, lastWatched);
}

bool InterstitialController::IsAdsRemoved() const {
    return Controllers().AdvertisementController()->IsAdsRemoved() || Player().IsBattlePassPremiumPurchased();
}

void InterstitialController::SetLastWatched(InterstitialType type, int time) {
    // A lookup with find leaves an unlisted placement out; indexing the map would add an entry for
    // it.
    const auto found = _placementConfigs.find(type);
    if (found != _placementConfigs.end()) found->second.lastWatched = time;
}

int InterstitialController::GetGlobalInterCooldown() const {
    const InterstitialCooldownsDTO& cooldowns = *ads::Config().InterstitialCooldownsConfig;
    if (_interstitialsWatched == 0) return cooldowns.firstCooldown;
    return _interstitialsWatched == 1 ? cooldowns.secondCooldown : cooldowns.remainingCooldown;
}

std::optional<InterstitialPlacementModelConfig> InterstitialController::GetModelConfig() const {
    // An empty result is the normal answer here and makes the caller fall back on the configured
    // rules.
    if (!ads::Config().InterstitialConfig->useModelIntervention) {
        _logController.Log("InterMAB config controller was null or not using model intervention");
        return {};
    }
    const MABData* results = MABController::GetResults(Experiment);
    const MABPicks* picks = PicksOf(results);
    if (!picks) {
        _logController.Log("InterMAB response or result was null");
        return {};
    }

    // The names take the picks by position, so they must follow the order of Pick.
    const auto [frequency, regularUnlock, eyeBreakUnlock, removeAds, offer] = SortPicks(*picks);
    _logController.Log(
        fmt::format("InterMAB: valid freq: {}, valid interUnlock: {}, valid eyeBreakUnlock: {}, "
                    "valid removeAds: {}, valid removeAdsOffer: {}",
                    !!frequency, !!regularUnlock, !!eyeBreakUnlock, !!removeAds, !!offer));
    // A side effect of asking: even a CanShowInterstitial call that ends in a refusal attaches the
    // results to analytics.
    MABController::SetAnalyticsGlobalAdditionalData(Experiment, results);
    return InterstitialPlacementModelConfig{
        .interFrequency = frequency ? frequency->value : 0,
        .regularInterUnlockLevel = regularUnlock ? regularUnlock->value : 0,
        .eyeBreakInterUnlockLevel = eyeBreakUnlock ? eyeBreakUnlock->value : 0,
        .removeAdsProductId = removeAds ? removeAds->pick_id : "",
        .removeAdsOfferProductId = offer ? offer->pick_id : "",
        .removeAdsOfferGoldAmount = offer ? offer->contents["gold"].AsInt() : 0,
    };
}

void InterstitialController::ValidateModelResults() const {
    const MABData* results = MABController::GetResults(Experiment);
    const MABPicks* picks = PicksOf(results);
    if (!picks) return;

    bool isValid = true;
    // The loop goes on after a fault so that each bad pick gets its own error event.
    for (const auto& [name, pick] : *picks) {
        const std::string fault = FindFault(pick);
        if (fault.empty()) continue;
        isValid = false;
        MABController::LogErrorEvents(fault, Experiment, ads::Config().InterstitialConfig->experimentName,
                                      ads::Config().InterstitialConfig->variantName);
    }
    // The results are saved as a whole or not at all. With four sound picks and one faulty one,
    // the player record stays as it was.
    if (isValid) Player().SetUserMabRemoveAdsData({MABSaveData::From(*results, "gold")});
}

}  // namespace tandix
