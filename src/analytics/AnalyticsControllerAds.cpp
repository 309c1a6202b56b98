// Ads, billboards and cross-promotion.

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/CoreSources.h"
#include "platform/runtime/Text.h"

namespace tandix {

// Sends ad, billboard and cross-promotion moments to the analytics services. The interstitial and
// rewarded-video reports take the caller's fields by value, move them through WithProPassFields
// and hand the result to WexaAnalytics; the rewarded show is logged to Firebase as well. The
// remaining events build their own small field lists or carry none. The freeze report is the one
// that does not go out during the call: it passes through two nested actions before SendToBoth
// runs.
void AnalyticsController::SendInterstitialShowLocationEvent(Text placement, Text network,
                                                            AnalyticsData additionalData) {
    WexaAnalytics::InterstitialShow(placement, network, {}, WithProPassFields(std::move(additionalData)));
}

void AnalyticsController::SendRewardedVideoShowLocationEvent(Text placement, Text network,
                                                             AnalyticsData additionalData) {
    FirebaseAnalyticsLogEvent("rewarded_video", {{"rewardedVideoShowLocation", placement}});
    // The level is refreshed only if the caller supplied a "user_level" field; a missing one is
    // not added. The pointer leads into additionalData, so this has to happen before the move on
    // the next line.
    if (json::Value* level = additionalData.Find("user_level")) *level = GroundSources().userLevel();
    WexaAnalytics::RewardVideoShow(placement, network, {}, WithProPassFields(std::move(additionalData)));
}

// The network is ignored here, and the placement doubles as the name of the reward.
void AnalyticsController::RewardVideoCollect(Text placement, Text /*network*/, const std::optional<Product>& reward,
                                             AnalyticsData additionalData) {
    WexaAnalytics::RewardVideoCollect(placement, Reward(placement, reward), GroundSources().userLevel(),
                                      WithProPassFields(std::move(additionalData)));
}

// The only report that waits for the backend SDK: it is made at start-up, when the SDK is never ready.
void AnalyticsController::SendAdvertisementFreezeEvent(Text adType, Text networkName, Text creativeIdentifier) {
    constexpr float SettlingSeconds = 1;
    // Both lambdas hold copies of what they need, because this call has returned by the time they
    // run.
    const AnalyticsData data{
        {"ad_type", adType}, {"network_name", networkName}, {"creative_identifier", creativeIdentifier}};
    const Action send{this, [this, data] { SendToBoth("ad_freeze", data); }};
    // The delay is nested inside the wait, so the second is counted from the moment Firebase
    // becomes available and not from this call. Swapping the two would let the report go out with
    // no settling time.
    const Action sendLater{this, [this, send] { Run(InvokeActionAfterGivenTime(SettlingSeconds, send)); }};
    Run(InvokeActionAfterFirebaseAvailable(sendLater));
}

void AnalyticsController::AdItemMatched(int level, int timeInLevel) {
    WexaAnalytics::DebugEvent("ad_match", {{"placement", level}, {"time_in_level", timeInLevel}});
}

// The level number travels under the "placement" key, as it does in AdItemMatched, and the network
// is a constant.
void AnalyticsController::AdItemShow(int level, bool filled) {
    WexaAnalytics::DebugEvent("ad_show", {{"placement", level}, {"network", "gadsme"}, {"filled", filled}});
}

void AnalyticsController::SendPlayerOptedInToAdBreak() {
    const AnalyticsSources& player = Sources();
    WexaAnalytics::DebugEvent("opt_in_eye_break", {{"user_id", GroundSources().userId()},
                                                   {"ad_break_offered_count", player.adBreaksOffered()},
                                                   {"opt_in_count", player.adBreaksTaken()}});
}

void AnalyticsController::SendCrossPromoLevelEndShowedEvent() {
    WexaAnalytics::DebugEvent("cross_promo_show_level_end");
}

// The click goes through SendToBoth, while the matching show event goes to the publisher alone.
void AnalyticsController::SendCrossPromoLevelEndClickedEvent() {
    SendToBoth("cross_promo_click_level_end");
}

void AnalyticsController::SendCrossPromoShowedEvent(Text crossPromotionType) {
    // The type becomes part of the event name, so lowering its case makes "Banner" and "banner"
    // both report as "cross_promo_show_banner".
    WexaAnalytics::DebugEvent("cross_promo_show_" + text::ToLower(crossPromotionType));
}

void AnalyticsController::SendCrossPromoClickedEvent(Text crossPromotionType) {
    WexaAnalytics::DebugEvent("cross_promo_click_" + text::ToLower(crossPromotionType));
}

}  // namespace tandix
