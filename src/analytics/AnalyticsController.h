#pragma once

#include <exception>

#include "analytics/attribution/EventTokens.h"
#include "analytics/publisher/AnalyticsData.h"
#include "analytics/publisher/Product.h"
#include "platform/runtime/Component.h"
#include "platform/sdk/AttributionRecords.h"

namespace tandix {

enum class ProductTypes;
enum class PurchaseFailureReason;
enum class ShowStoreLocations : std::uint8_t;
struct DateTime;
struct EventMilestone;
struct ItemCollectEventMilestone;
struct PurchasableProduct;
struct PurchaseReward;
struct SagaMapEventMilestone;

/// The one entry point for reporting what the player does. Each report goes to some of four destinations: the
/// publisher's analytics, the backend SDK (dropped until it is ready), attribution and the web-to-app tracker.
class AnalyticsController : public Component {
public:
    using Text = const std::string&;

    enum class UIAction { start, end, show, viewVessel };

    // The backend SDK. While it is not ready these write a warning and send nothing.
    bool IsFirebaseAvailable() const;
    void FirebaseAnalyticsLogEvent(Text name);
    void FirebaseAnalyticsLogEvent(Text name, const AnalyticsData& parameters);
    void FirebaseAnalyticsSetUserProperty(Text name, Text value);
    void CrashlyticsLog(Text message);
    void CrashlyticsLogException(const std::exception& exception);
    /// A backend event and a support-log line.
    void PerformanceLog(Text message);

    // Attribution.
    void SendCSEvent(Text customEventToken, const CallbackValues& customEventValues = {});
    void AdjustAttribution(const InstallAttribution& attribution);
    void SetSDKVersion(Text version);
    /// Negative while the clock is behind the first start.
    int GetDaysSinceInstall() const;

    // To be started with `Run`.
    Task InvokeActionAfterGivenTime(float waitTime, Action actionToInvoke);
    Task InvokeActionAfterFirebaseAvailable(Action actionToInvoke);

    // Milestones: only certain counts, or totals that cross a threshold, send anything.
    void SendRewardedShowCountEvent(int showCount);
    void SendInterstitialShowCountEvent(int showCount);
    void SendAdjustLevelEndEvent(int level);
    void SendAdjustLevelEvent(int level);
    void SendAdjustCompleteLevelWithinThresholdEvent(int level, float matchVelocity);
    void SendAdjustDifficultyTierEvent(int tier);
    void SendAdjustReachedDifficultyTierEvent(int tier);
    void SendUseBoosterTotalCount(int count);
    void SendAdjustGoldSpentEvent(int newTotal, int oldTotal);
    void SendOpenChestCount(int count);
    void SendSessionsWithinD7Event(int sessions);
    void SendLevelAttemptsWithinD7Event(int attempts);
    void SendTotalUsageWithinD7(int previousUsageInMinutes, int totalUsageInMinutes);
    void SendTotalStarsAwardedWithinD7(int previousStars, int currentStars);
    void SendConsecutiveDaysLoggedInEvent(int days);
    void SendStarTournamentEvent(int stars);

    // Levels and missions.
    /// The events follow a second later. The app's version is reported in place of `levelVersion`.
    void SendLevelEndEvent(bool isTutorial, bool isDailyChallenge, int level, int score, int levelVersion, bool success,
                           Text lastMatchItemName);
    void SendChallengeEndEvent(const DateTime& challengeDate, bool success, Text lastMatchItemName);
    void MissionStarted(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt,
                        AnalyticsData additionalData = {});
    void MissionCompleted(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt, int starsEarned,
                          const std::optional<Product>& rewardsReceived, AnalyticsData additionalData = {});
    void MissionAbandoned(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt, int starsEarned,
                          AnalyticsData additionalData = {});
    void MissionStep(bool isTutorial, bool isDailyChallenge, Text missionName, Text missionId, int missionAttempt,
                     int starsEarned, AnalyticsData additionalData = {});
    void MissionFailed(bool isTutorial, bool isDailyChallenge, Text missionId, int missionAttempt, int starsEarned,
                       AnalyticsData additionalData, Text failedReason);
    void EventMissionStarted(Text eventID);
    void EventMissionStep(Text eventID, int tier);
    void EventMissionCompleted(Text eventID, Text missionName, int tier);
    void LevelComplete();
    void LevelFail();
    void SendSignupEvent();
    void SendTutorialCompleteEvent();
    /// The three missions started last, newest first.
    static std::string GetLastMissions();
    /// All the digits of `input` read as one number; 0 when there are none or too many.
    static int ExtractPositiveNumber(Text input);

    // Purchases and revenue, in US dollars (defined in economy/purchase/).
    void OnPurchaseItemSucceed(ProductTypes productType, const PurchasableProduct& product, float priceInUsd,
                               bool alreadyPurchased, const PurchaseReward& rewards, bool isTestPurchase);
    void OnPurchaseItemFailed(PurchaseFailureReason reason);
    void Transaction(const Product& rewardsReceived, const Product& productSpent, Text productId, Text transactionId,
                     Text transactionName, Text transactionType, bool isTestPurchase,
                     AnalyticsData additionalData = {});
    static Product PurchaseRewardToProduct(const PurchaseReward& reward);
    void SendPurchaseInfoWithLevelAndPlayTimeEvent(ProductTypes productType);
    void SendPurchaseStoreLocation(ShowStoreLocations showStoreLocation, ProductTypes productType);
    /// Also names the shop of the next purchase.
    void ShopEntered(Text shopName);
    void SendNoAdsPurchasedFromTimeoutReport();
    void SendZundTotalRevenueEvent(float revenue);
    void SendZundAdvertisementRevenueEvent(float revenue);
    void SendZundInAppPurchaseRevenueEvent(float revenue);
    void SendTotalLifeTimeValueEvent();

    // Ads.
    void SendInterstitialShowLocationEvent(Text placement, Text network, AnalyticsData additionalData = {});
    void SendRewardedVideoShowLocationEvent(Text placement, Text network, AnalyticsData additionalData = {});
    void RewardVideoCollect(Text placement, Text network, const std::optional<Product>& reward,
                            AnalyticsData additionalData = {});
    void SendAdvertisementFreezeEvent(Text adType, Text networkName, Text creativeIdentifier);
    void AdItemMatched(int level, int timeInLevel);
    void AdItemShow(int level, bool filled);
    void SendPlayerOptedInToAdBreak();
    void SendCrossPromoLevelEndShowedEvent();
    void SendCrossPromoLevelEndClickedEvent();
    void SendCrossPromoShowedEvent(Text crossPromotionType);
    void SendCrossPromoClickedEvent(Text crossPromotionType);

    // The rotating events (defined in liveops/cyclic/). Several milestone senders do nothing with an empty list.
    void StreakLevelStart(Text missionType, Text missionName, int levelNum, int attemptNum);
    void StreakLevelFail(Text missionType, Text missionName, int levelNum, int attemptNum, int timeLeft, int score);
    void StreakLevelComplete(Text missionType, Text missionName, int levelNum, int attemptNum,
                             const EventMilestone& milestone, int timeLeft, int score);
    void StreakLevelAbandoned(Text missionType, Text missionName, int levelNum, int attemptNum, int timeLeft,
                              int score);
    void StreakItemCollected(const EventMilestone& milestone);
    void StreakItemsCollected(const std::vector<EventMilestone>& milestones);

    void ItemCollectEventLevelStart(Text missionType, Text missionName, int levelNum, int attemptNum);
    void ItemCollectEventLevelFail(Text missionType, Text missionName, int levelNum, int attemptNum, int timeLeft,
                                   int score);
    void ItemCollectEventLevelComplete(Text missionType, Text missionName, int levelNum, int attemptNum,
                                       const EventMilestone& milestone, int timeLeft, int score);
    void ItemCollectEventLevelAbandoned(Text missionType, Text missionName, int levelNum, int attemptNum, int timeLeft,
                                        int score);
    void ItemCollectEventRewardItemCollected(const ItemCollectEventMilestone& milestone);
    void ItemCollectEventRewardItemsCollected(const std::vector<EventMilestone>& milestones);

    void SagaMapEventLevelStarted(Text missionName, int level, int attempts, int timeLeft);
    void SagaMapEventLevelFailed(Text missionName, int level, int attempts, int timeLeft);
    void SagaMapEventLevelCompleted(Text missionName, int level, int attempts, int timeLeft,
                                    const EventMilestone& milestone);
    void SagaMapEventLevelAbandoned(Text missionName, int level, int attempts, int timeLeft);
    void SagaMapEventRewardItemCollected(const SagaMapEventMilestone& milestone);
    void SagaMapEventRewardItemsCollected(const std::vector<EventMilestone>& milestones);

    // The treasure quest and the pinata party.
    void TreasureQuestJoined();
    void TreasureQuestJoinPopupShown();
    void TreasureQuestLevelStart(int streak, int attempts);
    void TreasureQuestLevelComplete(int streak, int attempts);
    void TreasureQuestLevelFail(int streak, int attempts);
    void TreasureQuestRewardClaimed(int rewardClaimed);
    void TreasureQuestRevive();
    void PinataPartyJoined();
    void PinataPartyJoinPopupShown();
    void PinataPartyLevelStart(int candies, int rewardIndex, int attempts);
    void PinataPartyCandyCollection(int candies, int rewardIndex, int attempts);
    void PinataPartyRewardClaimed(int value, bool isAuto);

    // The economy, gifts and invites.
    void ItemCollected(Text rewardName, const std::optional<Product>& itemsReceived);
    void Achievement(Text achievementId, Text achievementName, Text rewardName, Text rewardType,
                     const std::optional<Product>& rewardsReceived);
    void PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName,
                     const AnalyticsData& additionalData = {});
    void SendItemActioned(Text action, Text itemID, Text itemName, Text itemType);
    void GiftReceived(Text giftName, const std::optional<Product>& itemsReceived, Text senderId);
    void GiftSent(Text giftName, const std::optional<Product>& itemsReceived, Text recipientID);
    void InviteSent();
    void InviteReceived(Text senderId);
    void SocialConnect(Text platform);
    void Social(Text socialType);

    // Engagement, the interface and diagnostics.
    /// Adds the player's tournament standing, unless the data already holds a "rank".
    void UIInteraction(UIAction action, Text name, Text type, AnalyticsData additionalData);
    void UIInteraction(UIAction action, Text name, Text location, Text type, AnalyticsData additionalData);
    void SendRetentionEvent(int day);
    void SendSegment(int segmentId);
    void SendInternetConnectionEvent();
    void SendFakeATTPopupNotAllowClickedEvent();
    void SendFakeATTPopupAllowClickedEvent();

    // Moments that features announce and that no destination has an event for.
    void NotificationClicked(Text /*notifName*/, const AnalyticsData& /*additionalData*/ = {}) {}
    void SagaMapMapEventItemCollected(Text /*itemType*/, int /*numberOfItems*/, int /*level*/) {}
    void SagaMapEventGiftSent() {}
    void SagaMapEventGiftReceived() {}

private:
    struct LevelEnd;

    void OnStart() override;
    void RegisterEvents();
    void OnUserDataLoaded();

    void ReportLevelEnd(const LevelEnd& end);
    void ReportChallengeEnd(const DateTime& date, bool success, Text lastMatchItemName);
    void SendRevenueEvent(Text name, float revenue);
    /// To the backend SDK and, as a debug event, to the publisher.
    void SendToBoth(Text name, const AnalyticsData& data = {});
    static void WriteSupportLog(Text message);
    static AnalyticsData WithProPassFields(AnalyticsData data);

    std::string _lastShopEntered;
    std::string _adjustSDKVersion = "5.1.3";
};

}  // namespace tandix
