/*
 * Lays out and runs the tile that pays gold for a rewarded video, switching between a watch button
 * and a grey countdown. InitializeFreeGoldAdUI chooses between them by the remaining limit; it
 * runs at the start, after a watched video and when the countdown ends. OnFreeGoldAdWatched pays
 * out, lowers the limit and redraws. The seconds to wait are cached for one second of the server
 * clock, and a redraw drops that cache first.
 */
#include "economy/store/FreeGoldAdTile.h"

#include <algorithm>

#include "ads/AdvertisementController.h"
#include "ads/rewarded/RVButton.h"
#include "ads/rewarded/RVHybridController.h"
#include "ads/rewarded/RewardedVideoLimitUI.h"
#include "ads/skip_its/SkipItsController.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/rewards/Grant.h"
#include "economy/store/StoreTiles.h"
#include "platform/runtime/Saturating.h"
#include "player/record/UserController.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {

namespace {

constexpr int ShortestVideoSeconds = 5;

AdvertisementController& Ads() {
    return *Controllers().AdvertisementController();
}

/// 0 while there are videos left.
int AskSecondsUntilMoreVideos() {
    // A due reset has to come before the count is read, or the tile would go on showing the
    // used-up limit.
    Ads().ResetRewardedVideoLimitIfNecessary();
    if (Controllers().UserController->GetRewardedVideoRemainingLimit() > 0) return 0;
    // At least 1, because 0 tells the callers that videos are left: a remaining time of 0 with the
    // limit used up would otherwise bring back the watch button.
    return std::max(1, Ads().GetRewardedVideoLimitRemainingTime());
}

}  // namespace

void GrantVideoGold(const std::string& placement, int gold) {
    // The gold is granted while the arguments are evaluated, so the report carries the amount
    // received, not the one asked for.
    Controllers().AnalyticsController->RewardVideoCollect(placement, Ads().LastLoadedRewardedVideoNetworkName,
                                                          Grant().Gold(gold).received);
}

Ui VideosLeftMarker() {
    return Pill({Picture(Icon::Video).Size(44), View<RewardedVideoLimitUI>()})
        .Padding({16, 2, 20, 2})
        .At(Anchor::TopRight, 4, 10);
}

void FreeGoldAdTile::BuildLayout() {
    const Ui watch =
        ButtonUi(View<RVButton>("Free", Theme::Green).Named("free-gold-video").Bind(_freeGoldAdButton).Get()).Compact();
    const Ui wait = Button(Theme::Grey, {View<CountdownLabel>(Theme::Grey.Text(46)).Bind(_freeGoldAdTimeText)})
                        .Compact()
                        .Disabled()
                        .Hidden()
                        .Bind(_limitReached);
    SetWidth(PackWidth);
    Add(PackTile(Theme::Pink, GoldAmount, Icon::Gold1, Stack({watch.FillWidth(), wait.FillWidth()})));
    Add(VideosLeftMarker());
}

void FreeGoldAdTile::InitializeFreeGoldAdUI() {
    const bool offersSkipIts = _offersSkipIts && Controllers().SkipItsController->GetShowSkipItsButton();
    // A video may have lowered the limit within the same server second, and a cached 0 would then
    // keep the watch button on show.
    _askedAt.reset();
    const bool hasVideos = SecondsUntilMoreVideos() == 0;
    _freeGoldAdButton->SetVisible(hasVideos);
    _limitReached->SetVisible(!hasVideos);
    _freeGoldAdButton->Setup({.Placement = RVType::StoreFreeGold,
                              .ShowSkipItsPopup = offersSkipIts,
                              .OnRVWatched = {this, &FreeGoldAdTile::OnFreeGoldAdWatched}});
    _freeGoldAdButton->SetUnlocked(hasVideos && Controllers().RvHybridController->IsAdUnlocked(RVType::StoreFreeGold));
    if (!hasVideos) {
        _freeGoldAdTimeText->Start([this] { return SecondsUntilMoreVideos(); },
                                   {this, &FreeGoldAdTile::InitializeFreeGoldAdUI});
    }
}

void FreeGoldAdTile::StopLimitTimer() {
    _freeGoldAdTimeText->Stop();
}

int FreeGoldAdTile::SecondsUntilMoreVideos() {
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    // An empty _askedAt differs from any number, so the first call after a reset asks again.
    if (_askedAt != now) {
        _askedAt = now;
        _secondsUntilMoreVideos = AskSecondsUntilMoreVideos();
    }
    return _secondsUntilMoreVideos;
}

void FreeGoldAdTile::OnFreeGoldAdWatched() {
    const int now = Controllers().TimeController->GetServerUTCTimestamp();
    // Opened at 100, a video that returns at 104 pays nothing and leaves the limit alone; one that
    // returns at 105 pays.
    if (SaturatingSubtract(now, Ads().LastRewardedOpenTime) >= ShortestVideoSeconds) {
        _host.FreezeGoldBar();
        GrantVideoGold(RVType::StoreFreeGold, GoldAmount);
        _host.ReleaseGoldBar();
        Ads().DecreaseRewardedVideoLimit();
    }
    InitializeFreeGoldAdUI();
}

}  // namespace tandix
