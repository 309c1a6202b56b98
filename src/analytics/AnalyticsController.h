#pragma once

#include <map>
#include <string>

#include "platform/json/Value.h"
#include "platform/runtime/Component.h"

namespace tandix {

struct Product;

class AnalyticsController : public Component {
public:
    void FirebaseAnalyticsSetUserProperty(const std::string& name, const std::string& value);
    // A custom attribution event.
    void SendCSEvent(const std::string& customEventToken,
                     const std::map<std::string, std::string>& customEventValues = {});

    void SendAdjustLevelEvent(int level);
    void SendAdjustDifficultyTierEvent(int tier);
    void SendAdjustReachedDifficultyTierEvent(int tier);
    void SendOpenChestCount(int count);
    void SendUseBoosterTotalCount(int count);
    void SendStarTournamentEvent(int stars);
    void SendSessionsWithinD7Event(int sessions);
    void SendTotalUsageWithinD7(int previousUsageInMinutes, int totalUsageInMinutes);
    void SendTotalStarsAwardedWithinD7(int previousStars, int currentStars);
    void SendPlayerOptedInToAdBreak();

    void SendAdjustGoldSpentEvent(int newTotal, int oldTotal);
    void ItemCollected(const std::string& rewardName, const Product& itemsReceived);
    void Transaction(const Product& rewardsReceived, const Product& productSpent, const std::string& productId,
                     const std::string& transactionId, const std::string& transactionName,
                     const std::string& transactionType, bool isTestPurchase, const json::Value& additionalData);

    void EventMissionStep(const std::string& eventID, int tier);
    void EventMissionCompleted(const std::string& eventID, const std::string& missionName, int tier);
};

}  // namespace tandix
