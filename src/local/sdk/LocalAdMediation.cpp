/*
 * Plays the part of an ad mediation SDK with house ads. Load waits, then files an ad's number in
 * _loaded under its format and ad unit; Show takes it out again and opens a HouseAdScreen, whose
 * callbacks become the events the game hears. Banners bypass that store and are replaced by a
 * repeating task. Both draw from the one counter _adsServed, so they share a single rotation.
 * SetFault and the device's connection decide whether loads succeed.
 */
#include "local/sdk/LocalAdMediation.h"

#include <memory>
#include <utility>

#include "local/sdk/ConsentScreen.h"
#include "local/sdk/HouseAdScreen.h"
#include "local/sdk/HouseAds.h"
#include "local/sdk/MediationDebuggerScreen.h"
#include "platform/device/Device.h"
#include "platform/storage/Settings.h"

namespace tandix {
namespace {

// Real seconds
constexpr float LoadTime = 0.5f;
constexpr float BannerRefreshTime = 30;

struct FormatTerms {
    const char* name;
    double revenue;  // US dollars for one impression
};

// In the order of `AdFormat`.
constexpr std::array<FormatTerms, 4> Formats = {
    {{"BANNER", 0.0002}, {"APPOPEN", 0.002}, {"INTER", 0.002}, {"REWARDED", 0.01}}};

AdSdkConfiguration Configuration() {
    return {.countryCode = Settings::GetString("localCountryCode")};
}

}  // namespace

// Builds the report on one impression. SetCreative and SetRevenue change only what is reported
// here, while the ad on screen still follows the number: 3 shows house-ufo whatever identifier is
// set.
MediatedAd LocalAdMediation::Describe(AdFormat format, const std::string& adUnitId, unsigned creative,
                                      const std::string& placement) const {
    const FormatTerms& terms = Formats[static_cast<std::size_t>(format)];
    return {.adUnitId = adUnitId,
            .adFormat = terms.name,
            .networkName = "House",
            .creativeIdentifier = _creative.empty() ? HouseAdNumber(creative).id : _creative,
            .placement = placement,
            .revenue = _revenue.value_or(terms.revenue)};
}

void LocalAdMediation::Initialize(const std::string& /*sdkKey*/) {
    AfterFrames(1, [this] {
        // The exchange lets a repeated Initialize pass without a second announcement. The flag is
        // already true when listeners run, so one that calls WhenInitialized takes the branch for
        // a finished start.
        if (!std::exchange(_isInitialized, true)) _onInitialized.Raise(Configuration());
    });
}

void LocalAdMediation::WhenInitialized(Callback<const AdSdkConfiguration&> callback) {
    if (_isInitialized) {
        // Even when all is ready the callback waits a frame, so it never runs inside the caller's
        // own call.
        AfterFrames(1, [callback] { callback(Configuration()); });
    } else {
        _onInitialized.Add(std::move(callback));
    }
}

void LocalAdMediation::SetFault(Fault fault) {
    _fault = fault;
    if (fault != Fault::Load) return;
    // The store is emptied before the ads are loaded anew. If the fault still stands after the
    // load time, each of those slots reports a failed load.
    for (const auto& [slot, creative] : std::exchange(_loaded, {})) Load(slot.first, slot.second);
}

bool LocalAdMediation::CanLoad() const {
    return _fault != Fault::Load && Device::IsOnline();
}

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // The slot is copied because the wait outlives the arguments. Fault and connection are checked
    // when the wait ends, so going offline meanwhile fails the load.
    AfterReal(LoadTime, [this, slot = Slot(format, adUnitId)] { FinishLoad(slot); });
}

void LocalAdMediation::FinishLoad(const Slot& slot) {
    const auto& [format, adUnitId] = slot;
    if (!CanLoad()) return Events(format).OnLoadFailed.Raise(adUnitId, {204, "No fill"});
    // Loading a slot that is already filled replaces its ad with the next in the rotation.
    _loaded[slot] = _adsServed++;
    const MediatedAd ad = Describe(format, adUnitId, _loaded[slot]);
    // The ad is a local, so the pointer given to listeners is good only during the call.
    Events(format).OnLoaded.Raise(adUnitId, &ad);
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    return _loaded.contains({format, adUnitId});
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    // The ad leaves the store before anything is checked, so a failed show uses it up too and
    // IsReady turns false either way.
    const auto loaded = _loaded.extract({format, adUnitId});
    const bool isScreenTaken = _fullScreenAd && _fullScreenAd->GetNode().IsActiveInHierarchy();
    if (loaded && !isScreenTaken && _fault != Fault::Show) {
        return Display(format, loaded.mapped(), Describe(format, adUnitId, loaded.mapped(), placement));
    }
    // Nothing loaded, another ad on screen and the show fault all end here, a frame later and
    // without ad details.
    AfterFrames(1, [this, format, adUnitId] {
        Events(format).OnDisplayFailed.Raise(adUnitId, {-4205, "The ad could not be displayed"}, nullptr);
    });
}

void LocalAdMediation::Display(AdFormat format, unsigned creative, const MediatedAd& ad) {
    // Makes a callback that raises the given event. It holds its own copy of the ad, because the
    // one passed in is gone by the time the screen reports back.
    const auto raising = [this, format, ad](AdEvents::AdEvent AdEvents::* event) {
        return [this, format, ad, event] { (Events(format).*event).Raise(ad.adUnitId, &ad); };
    };
    HouseAdScreen& screen = HouseAdScreen::Show(HouseAdNumber(creative), format == AdFormat::Rewarded);
    // The display is told a frame later, as an SDK would; an ad closed before then tells it first, so that the game
    // never hears an ad close that it has not heard open.
    const auto displayed = std::make_shared<bool>(false);
    // The closure is copied into OnClosed and into the frame delay. The shared flag lets whichever
    // copy runs first tell the display, and silences the other.
    const auto tellDisplayed = [displayed, display = raising(&AdEvents::OnDisplayed)] {
        if (!std::exchange(*displayed, true)) display();
    };
    screen.OnRewarded = {this, raising(&AdEvents::OnRewardReceived)};
    screen.OnClosed = {this, [tellDisplayed, hide = raising(&AdEvents::OnHidden)] {
                           tellDisplayed();
                           hide();
                       }};
    _fullScreenAd = screen;
    AfterFrames(1, tellDisplayed);
    // This hangs on the mediation, not on the screen, so an ad closed at once still pays.
    AfterFrames(1, raising(&AdEvents::OnRevenuePaid));
}

void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    // While a refresh is running, another call changes nothing, not even the ad unit.
    if (!_bannerRefresh.IsRunning()) _bannerRefresh = Run(RefreshBanner(adUnitId));
}

void LocalAdMediation::HideBanner(const std::string& /*adUnitId*/) {
    // The task is stopped first, so that it cannot put up another banner after this one is
    // removed.
    _bannerRefresh.Stop();
    if (_banner) _banner->Remove();
}

// Takes the ad unit by value, since the task runs on long after ShowBanner has returned.
Task LocalAdMediation::RefreshBanner(std::string adUnitId) {
    // The first turn comes in the next frame and later ones every 30 seconds. A turn that cannot
    // load also goes through the 30 second wait, and leaves the old banner standing.
    for (co_await NextFrame();; co_await RealSeconds(BannerRefreshTime)) {
        if (!CanLoad()) continue;
        if (_banner) _banner->Remove();
        const unsigned creative = _adsServed++;
        // The colour is read at each turn, so a new background shows from the next refresh.
        _banner = ShowHouseAdBanner(HouseAdNumber(creative), _bannerBackground);
        const MediatedAd ad = Describe(AdFormat::Banner, adUnitId, creative);
        Events(AdFormat::Banner).OnLoaded.Raise(adUnitId, &ad);
        Events(AdFormat::Banner).OnRevenuePaid.Raise(adUnitId, &ad);
    }
}

void LocalAdMediation::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                     const std::string& value) {
    _interstitialParameters[{adUnitId, key}] = value;
}

std::string LocalAdMediation::GetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key) const {
    const auto found = _interstitialParameters.find({adUnitId, key});
    return found == _interstitialParameters.end() ? std::string() : found->second;
}

void LocalAdMediation::ShowMediationDebugger() {
    std::vector<MediationDebuggerRow> rows;
    for (const auto& [slot, creative] : _loaded) {
        rows.push_back({.format = Formats[static_cast<std::size_t>(slot.first)].name,
                        .adUnitId = slot.second,
                        .creative = Describe(slot.first, slot.second, creative).creativeIdentifier});
    }
    // RefreshBanner does not file its ad in _loaded, so the banner on screen needs a row of its
    // own.
    if (_banner) rows.push_back({.format = Formats[0].name, .adUnitId = "on screen", .creative = ""});
    const char* fault = _fault == Fault::Load ? "Loads fail" : _fault == Fault::Show ? "Shows fail" : "None";
    ShowMediationDebuggerScreen({.isInitialized = _isInitialized,
                                 .isOnline = Device::IsOnline(),
                                 .fault = fault,
                                 .countryCode = Configuration().countryCode,
                                 .loaded = std::move(rows)});
}

void LocalAdMediation::ShowConsentManagement(Callback<const AdError*> onComplete) {
    // A null error stands for success; the consent screen has no failure to report.
    ShowConsentScreen({this, [onComplete] { onComplete(nullptr); }});
}

}  // namespace tandix
