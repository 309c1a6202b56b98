// `WexaAds` loads and reloads by itself. This follows its loads, and steers their price floor.

#include "ads/AdvertisementController.h"
#include "ads/Collaborators.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

// Includes the day of registration: a player registered on day 100 is new through day 107, as 107
// - 100 = 7, and no longer on day 108.
constexpr int NewUserDays = 8;

// The floor as a multiple of the last price, after that many failed loads in a row.
double GetCPMFactor(int attempt) {
    constexpr std::array Factors = {3.0, 2.0, 1.8, 1.5, 1.0};
    return attempt < std::ssize(Factors) ? Factors[attempt] : 0;
}

// An unknown or empty rule makes nobody a new user, which leaves the regular unit in use.
bool IsNewUser(const std::string& rule) {
    if (rule == "5_Ads") return Player().GetInterstitialShowCount() < 5;
    if (rule == "20_Ads") return Player().GetInterstitialShowCount() < 20;
    if (rule != "7_Days") return false;
    const int today = Controllers().TimeController->GetPassedDaysUntilNow();
    return SaturatingSubtract(today, Player().GetRegisterDay()) < NewUserDays;
}

}  // namespace

std::string AdvertisementController::InterstitialAdUnitId() const {
    return _isInNewUserWaterfall ? MAXNewUserInterstitialAdUnit : MAXInterstitialAdUnit;
}

void AdvertisementController::ListenToLoads() {
    AdMediation& sdk = Service<AdMediation>();
    sdk.Events(AdFormat::Banner).OnLoaded.Add(this, &AdvertisementController::MAXBannerOnAdLoadedEvent);

    AdEvents& interstitial = sdk.Events(AdFormat::Interstitial);
    interstitial.OnLoaded.Add(this, &AdvertisementController::OnInterstitialLoaded);
    interstitial.OnLoadFailed.Add(this, &AdvertisementController::OnInterstitialLoadFailed);

    AdEvents& rewarded = sdk.Events(AdFormat::Rewarded);
    rewarded.OnLoaded.Add(this, [this](AdUnit adUnit, const MediatedAd* ad) {
        LogLoaded("MAXRewardedVideoOnAdLoadedEvent", adUnit, ad);
        // Kept for `ShowMAXRewardedVideo`, which names this network and creative in its reports.
        LastLoadedRewardedVideoNetworkName = Describe(ad).networkName;
        LastLoadedRewardedVideoCreativeIdentifier = Describe(ad).creativeID;
        _rvLoadWait = MIN_AD_LOAD_RETRY_WAIT;
    });
    // No retry is started for rewarded units: their wait is only kept.
    rewarded.OnLoadFailed.Add(this, [this](AdUnit adUnit, const AdError& error) {
        LogFailure("MAXRewardedVideoOnAdLoadFailedEvent", adUnit, error);
        _rvLoadWait = std::min(2 * _rvLoadWait, MAX_AD_LOAD_RETRY_WAIT);
    });
}

void AdvertisementController::OnInterstitialLoaded(AdUnit adUnit, const MediatedAd* ad) {
    LogLoaded("MAXInterstitialOnAdLoadedEvent", adUnit, ad);
    // A later load of the same unit replaces the entry, so a show is reported with the latest one.
    _LoadedAdUnitInfo[adUnit] = Describe(ad);
    // Only the regular unit steers the floor; loads of the new-user and app-open units leave the
    // price and the failure count alone.
    if (adUnit == MAXInterstitialAdUnit) {
        _retryAttempt = 0;
        _lastRevenue = ad ? ad->revenue : 0;
        SetNewCPMFloor();
    }
    // One wait is shared by the interstitial units, so a load of any of them brings it back to the
    // minimum.
    _interLoadWait = MIN_AD_LOAD_RETRY_WAIT;
}

void AdvertisementController::OnInterstitialLoadFailed(AdUnit adUnit, const AdError& error) {
    LogFailure("MAXInterstitialOnAdLoadFailedEvent", adUnit, error);
    if (adUnit == MAXInterstitialAdUnit) {
        ++_retryAttempt;
        SetNewCPMFloor();
    }
    StartLoadInterWithDelay(static_cast<float>(_interLoadWait), adUnit);
    // Doubled after use, which gives waits of 1, 2, 4, 8, 16 and then 16 seconds for failures in a
    // row. It grows even if the unit already had a wait running and no new one was started.
    _interLoadWait = std::min(2 * _interLoadWait, MAX_AD_LOAD_RETRY_WAIT);
}

void AdvertisementController::StartLoadInterWithDelay(float waitTime, AdUnit adUnit) {
    // `insert` reports false for a unit that is already waiting, so each unit has at most one wait
    // at a time.
    if (!_loadingInterstitialAdUnits.insert(adUnit).second) return;
    // The capture copies the unit's name, since the caller's string may be gone when the wait
    // ends. What then runs is the new-user check, not a load.
    AfterReal(waitTime, [this, adUnit] {
        CheckNewUserWaterfallAfter(adUnit);
        _loadingInterstitialAdUnits.erase(adUnit);
    });
}

void AdvertisementController::SetNewCPMFloor() {
    if (!ads::Config().IsFloorBasedWaterfallExperimentActive) return;
    // Example: after a load that paid 0.002 dollars the floor is 3.0 * 0.002 * 1000 = 6. Failures
    // in a row lower it to 4, 3.6, 3 and 2, and from the fifth on it is 0. A negative price also
    // gives 0.
    const double perThousand = std::max(0.0, GetCPMFactor(_retryAttempt) * _lastRevenue * 1000);
    const std::string floor = fmt::format("{:.10g}", perThousand);
    LogLine("SetNewCPMFloor -> " + floor);
    Service<AdMediation>().SetInterstitialExtraParameter(MAXInterstitialAdUnit, "jC7Fp", floor);
}

void AdvertisementController::CheckNewUserWaterfall() {
    _isInNewUserWaterfall = IsNewUser(ads::Config().NewUserWaterfallType);
}

// Lets a player leave the new-user unit while the game runs. Under "5_Ads" the fifth display
// brings the count to 5, and when that ad is hidden the regular unit takes over. Events of other
// units do not reopen the question.
void AdvertisementController::CheckNewUserWaterfallAfter(AdUnit adUnit) {
    if (adUnit == MAXNewUserInterstitialAdUnit) CheckNewUserWaterfall();
}

}  // namespace tandix
