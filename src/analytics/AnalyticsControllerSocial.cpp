// Rewards and boosters, gifts, invites and teams.

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/CoreSources.h"

namespace tandix {
namespace {

// Reports items, achievements, boosters, gifts, invites and other social steps to WexaAnalytics.
// Products are first turned into a named reward by Reward, and gifts and social steps also carry
// the player's team, read afresh from the sources for each report. Sent invites and team joins go
// to the attribution service too, through SendCSEvent.
AnalyticsData TeamData() {
    return {{"team_id", Sources().guildId()}};
}

}  // namespace

void AnalyticsController::ItemCollected(Text rewardName, const std::optional<Product>& itemsReceived) {
    // There are no caller fields to extend here, so the extra data consists of whatever
    // WithProPassFields adds to an empty set.
    WexaAnalytics::ItemCollected(Reward(rewardName, itemsReceived), WithProPassFields({}));
}

// The reward type is not passed on; the name and the products alone describe the reward.
void AnalyticsController::Achievement(Text achievementId, Text achievementName, Text rewardName, Text /*rewardType*/,
                                      const std::optional<Product>& rewardsReceived) {
    WexaAnalytics::Achievement(Reward(rewardName, rewardsReceived), achievementId, achievementName);
}

void AnalyticsController::PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName,
                                      const AnalyticsData& additionalData) {
    // The caller's fields go out unchanged, without the pass fields that ItemCollected adds.
    WexaAnalytics::PowerUpUsed(missionID, missionType, missionAttempt, powerUpName, additionalData);
}

void AnalyticsController::SendItemActioned(Text action, Text itemID, Text itemName, Text itemType) {
    const AnalyticsSources& player = Sources();
    // The user id and the current profile sticker are looked up at the time of the action, so
    // callers need not supply them.
    WexaAnalytics::ItemActioned(action, itemID, itemName, itemType,
                                {{"user_id", GroundSources().userId()}, {"sticker_id", player.profileSticker()}});
}

void AnalyticsController::GiftReceived(Text giftName, const std::optional<Product>& itemsReceived, Text senderId) {
    WexaAnalytics::GiftReceived(Reward(giftName, itemsReceived), senderId, true, {}, TeamData());
}

void AnalyticsController::GiftSent(Text giftName, const std::optional<Product>& itemsReceived, Text recipientID) {
    WexaAnalytics::GiftSent(Reward(giftName, itemsReceived), recipientID, {}, TeamData());
}

void AnalyticsController::InviteSent() {
    WexaAnalytics::InviteSent();
    // The attribution service hears only of invites that are sent; InviteReceived reports to the
    // publisher alone.
    SendCSEvent(EventToken("invite_sent"));
}

void AnalyticsController::InviteReceived(Text senderId) {
    WexaAnalytics::InviteReceived(senderId);
}

void AnalyticsController::SocialConnect(Text platform) {
    WexaAnalytics::SocialConnect(GroundSources().userId(), GroundSources().nickname(), platform);
}

void AnalyticsController::Social(Text socialType) {
    // The comparison is exact, so another spelling or case would reach only the publisher. A
    // "join_team" goes to both.
    if (socialType == "join_team") SendCSEvent(EventToken("join_team"));
    WexaAnalytics::Social(socialType, TeamData());
}

}  // namespace tandix
