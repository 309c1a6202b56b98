/*
 * Spends and counts skip-its, remembers on which screens they pay, and decides which packs of them
 * are on sale. The class has no fields: balance, switches and limits lie in the player's record,
 * the rest in the ads config. Packs come from the bandit's picks or from the config, and
 * `GetSkipItsForOffer` searches that same list, so the amount granted follows the amount offered.
 * Picks are also checked when the bandit reports in, but that check only logs and stores, and does
 * not decide which packs are shown.
 */
#include "ads/skip_its/SkipItsController.h"

#include <cmath>

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "ads/models/MABController.h"
#include "ads/offers/ProductFamily.h"
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/network/wire/UserRecords.h"

namespace tandix {
namespace {

using Pack = SkipItsDTO::SkipItsOfferConfig;

constexpr ProductFamily Products{ProductTypes::SkipItsOffer1, ProductTypes::SkipItsOffer29};
constexpr std::string_view modelDataProductString = "com.zund.";  // may stand before the product id of a pick
// Also the fewest packs the bandit must yield before its picks replace the configured ones, which
// is what lets `AddDiscounts` index this far without a bounds check.
constexpr std::size_t PacksShown = 3;

// In the order of `UseSkipItLocations`.
constexpr std::array Switches = {
    &SkipItLocations::StarMultiplierPopup,
    &SkipItLocations::RewardedChest,
    &SkipItLocations::SpinWheel,
    &SkipItLocations::LevelEnd,
    &SkipItLocations::AddLife,
    &SkipItLocations::HolidayEventRewardDouble,
    &SkipItLocations::HolidayEventBoosterPopup,
    &SkipItLocations::HolidayEventMultiplierTimeoutWarning,
};

std::optional<int> ParseAmount(const json::Value& entry) {
    return text::ParseInt(entry.AsText());
}

// Up to the first pick without an amount.
std::vector<Pack> ToPacks(const MABPicks& picks) {
    std::vector<Pack> packs;
    for (const auto& [name, pick] : picks) {
        // The amount may stand under either name; "skips" wins when both are present.
        const std::optional<int> amount = ParseAmount(pick.contents[pick.contents.Has("skips") ? "skips" : "skipIts"]);
        if (!amount) break;
        Pack& pack = packs.emplace_back();
        pack.skipItsAmount = *amount;
        // A price that cannot be read becomes 0, which `AddDiscounts` takes as a sign to leave the
        // discount text out.
        pack.pricePerSkipIt = text::ParseFloat(pick.value_prop).value_or(0);
        const bool hasPrefix = text::Contains(pick.pick_id, modelDataProductString);
        pack.productId = pick.pick_id.substr(hasPrefix ? modelDataProductString.size() : 0);
    }
    return packs;
}

// The larger packs show what they save against the first.
void AddDiscounts(std::vector<Pack>& packs) {
    const float basePrice = packs.front().pricePerSkipIt;
    for (std::size_t i = 1; i < PacksShown; ++i) {
        // Guards the division, and keeps a pack of unknown price from claiming 100% off.
        if (basePrice <= 0 || packs[i].pricePerSkipIt <= 0) continue;
        const float percentOff = 100 - std::nearbyint(100 * packs[i].pricePerSkipIt / basePrice);
        packs[i].discountText = fmt::format("{:.0f}%\n<color=#3A3A3A><size=90%>OFF", percentOff);
    }
}

// Collects every fault of a pick instead of stopping at the first, so that each gets its own log
// entry. A field that is absent is no fault; one that is present must parse, even if `ToPacks`
// would read the other.
std::vector<std::string> FindFaults(const ExperimentalIAP& pick) {
    std::vector<std::string> faults;
    if (!FindStoreProduct(pick.pick_id)) {
        faults.push_back("Null product when searching for id " + pick.pick_id);
    }
    for (const char* field : {"skips", "skipIts"}) {
        const json::Value* entry = pick.contents.Find(field);
        if (entry && !ParseAmount(*entry)) faults.push_back(fmt::format("Parse contents error of field \"{}\"", field));
    }
    return faults;
}

}  // namespace

void SkipItsController::OnStart() {
    const auto validate = [this](const MABInitializedEvent& event) {
        // The event names its experiment, and results of the others are ignored.
        if (event.ExperimentName == Experiment) ValidateModelResults();
    };
    ads::Bus().SubscribeToEvent<MABInitializedEvent>({this, validate});
}

bool SkipItsController::GetSkipItsEnabled() const {
    return GetSkipItsConfig().enabled;
}

int SkipItsController::GetSkipIts() const {
    return Player().GetSkipIts();
}

std::string SkipItsController::GetTruncatedSkipItsString() const {
    return GetSkipIts() > 99 ? "99+" : std::to_string(GetSkipIts());
}

bool SkipItsController::ShouldShowSkipItsTutorialPopup() const {
    // False on the day of registration itself: registered on day 100, the player can first see the
    // tutorial on day 101.
    const bool isReturning = Player().GetRegisterDay() < Controllers().TimeController->GetPassedDaysUntilNow();
    return isReturning && GetSkipItsEnabled() && !Player().GetSkipItsTutorialSeen();
}

bool SkipItsController::GetUseSkipItLocation(UseSkipItLocations location) const {
    const auto index = static_cast<std::size_t>(location);
    // The bounds check comes first because `Switches` is indexed by the enum's raw value. A
    // location added to the enum needs its entry there, at the same position, or it reads as off.
    return index < Switches.size() && Player().GetUseSkipItsToggleLocations().*Switches[index];
}

void SkipItsController::OnUseSkipItToggleClicked(UseSkipItLocations location) {
    const auto index = static_cast<std::size_t>(location);
    if (index >= Switches.size()) return;
    // Changes one switch in a copy and stores the whole record, so the other switches keep their
    // values.
    SkipItLocations locations = Player().GetUseSkipItsToggleLocations();
    locations.*Switches[index] = !GetUseSkipItLocation(location);
    Player().SetSkipItLocations(locations);
}

// Everything that a watched video would have left behind is brought up to date here, apart from
// the reward. The balance is lowered before the event goes out, so listeners that read it see the
// new number.
bool SkipItsController::UseSkipIt(const std::string& source) {
    if (GetSkipIts() <= 0) return false;
    Player().SetSkipIts(GetSkipIts() - 1);
    AdvertisementController& facade = *Controllers().AdvertisementController();
    facade.StampRewardedVideoWatched();
    facade.LastRewardedOpenTime = 0;  // or a screen would take it for the early reward of a video that just failed

    // Reported as an exchange: one skipped video received for one skip-it spent.
    Product received;
    received.items.emplace_back("skip_rv", 1);
    Product spent;
    spent.AddVirtualCurrency("skipIts", "skipIts", 1);
    Controllers().AnalyticsController->Transaction(received, spent, "skip_rv", source, "skip_rv", "skip_rv", false);
    ads::Bus().SendEvent(SkipItsUpdatedEvent());
    return true;
}

const SkipItsDTO& SkipItsController::GetSkipItsConfig() const {
    return *ads::Config().SkipItsConfig;
}

std::vector<Pack> SkipItsController::GetSkipItOfferConfigs() const {
    const SkipItsDTO& config = GetSkipItsConfig();
    // With intervention switched off the results stay null, and the configured packs are returned
    // below.
    const MABData* results = config.useModelIntervention ? MABController::GetResults(Experiment) : nullptr;
    if (!PicksOf(results)) return config.offerConfigs;

    std::vector<Pack> packs = ToPacks(*PicksOf(results));
    if (packs.size() < PacksShown) return config.offerConfigs;
    AddDiscounts(packs);
    // Set only when the bandit's packs are really returned, so analytics does not credit it for
    // configured ones. It happens on each such call, including those made through
    // `GetSkipItsForOffer`.
    MABController::SetAnalyticsGlobalAdditionalData(Experiment, results);
    return packs;
}

std::optional<ProductTypes> SkipItsController::GetSkipItProductTypeFromOfferConfig(const Pack& offer) const {
    return Products.TypeOf(offer.productId);
}

int SkipItsController::GetSkipItsForOffer(ProductTypes type) const {
    // A product of another family is an ordinary 0 without a log line; only a skip-it product that
    // no current pack sells is logged as an error.
    if (!Products.Contains(type)) return 0;
    for (const Pack& pack : GetSkipItOfferConfigs()) {
        if (pack.productId == Products.IdOf(type)) return pack.skipItsAmount;
    }
    Log::Error("Didn't find a matching offer for product id {}", Products.IdOf(type));
    return 0;
}

int SkipItsController::GetLimitedSkipItOffersRemaining() const {
    return Player().GetLimitedSkipItsRemaining();
}

int SkipItsController::GetLimitedSkipItOfferLimit() const {
    return GetSkipItsConfig().limitedOfferPurchaseLimit;
}

int SkipItsController::GetRemainingTimeStampToNextRvSkipIt() const {
    return SecondsUntil(Player().GetSkipItLimitedOfferRefreshTimestamp());
}

void SkipItsController::ResetSkipItRefresh() {
    // Compares with exactly 0, so it counts on `SecondsUntil` giving 0, not a negative number, for
    // a time that has passed.
    if (GetRemainingTimeStampToNextRvSkipIt() == 0) Player().ResetSkipItPurchaseLimitUsed();
}

void SkipItsController::ValidateModelResults() const {
    const MABData* results = MABController::GetResults(Experiment);
    if (!PicksOf(results)) return;

    bool isValid = true;
    for (const auto& [name, pick] : *PicksOf(results)) {
        for (const std::string& fault : FindFaults(pick)) {
            isValid = false;
            MABController::LogErrorEvents(fault, Experiment, GetSkipItsConfig().experimentName,
                                          GetSkipItsConfig().variantName);
        }
    }
    // One faulty pick is enough to keep the whole result out of the player's record.
    if (isValid) Player().SetUserMabSkipItData(MABSaveData::From(*results, "skipIts"));
}

}  // namespace tandix
