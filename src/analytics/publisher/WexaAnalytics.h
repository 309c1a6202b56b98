/*
 * Gives the game one set of static calls for reporting to the publisher, so a caller needs no
 * object to hold. The setters change what events share, and the event calls name one happening
 * each, with extras in a data argument. Texts, data and most rewards come in by reference, and
 * their defaults are temporaries that end with the call, so whatever is held until the release has
 * to be a copy.
 */
#pragma once

#include "analytics/publisher/AnalyticsData.h"
#include "analytics/publisher/Product.h"

namespace tandix {

/// The publisher's analytics. Events are held until `ReleaseEvents`; each carries the global parameters, global data
/// and cohorts as they stand when it is sent. An empty text or optional is left out of the event.
class WexaAnalytics {
public:
    using Text = const std::string&;
    using Data = const AnalyticsData&;
    using MaybeReward = const std::optional<Reward>&;

    /// What every mission event names.
    struct Mission {
        bool isTutorial = false;
        std::string type;
        std::string name;
        std::string id;
        // Unset differs from 0: an optional holding 0 has a value, so it does not count as empty.
        std::optional<int> attempt;
    };

    // Shared values are taken at sending, not at the event call. With level 5 set, an event held,
    // level 6 set and then the release, the held event goes out with 6.
    static void SetPlayerLevel(int playerLevel);
    static void SetTutorial(bool tutorialState, Text trackMission = {});
    static void SetSoftCurrency(int softCurrency);
    static void SetBuildVersion(Text buildVersion);
    static void SetGlobalAdditionalData(Data entries);
    static void ClearGlobalData(Text key);
    /// An experiment keeps the first cohort it is given.
    static void AbCohort(Text experimentName, Text experimentCohort, Data data = {});

    /// Sends what was held, in order, and lets later events straight through.
    static void ReleaseEvents();

    static void DebugEvent(Text message, Data data = {});
    static void ErrorEvent(ErrorEventType type, Text message, Data data = {});
    static void PredictionResult(Text modelName, Text modelVersion, Text modelInput, Text modelOutput, Data data = {});

    // `level` has no default, so a caller that has none must say so with std::nullopt.
    static void InterstitialShow(Text placement, Text network, std::optional<int> level, Data data = {});
    static void RewardVideoShow(Text placement, Text network, std::optional<int> level, Data data = {});
    static void RewardVideoCollect(Text placement, const Reward& reward, std::optional<int> level, Data data = {});

    static void ItemCollected(const Reward& reward, Data data = {});
    // Four texts follow one another, and the compiler accepts them in any order; a swap shows only
    // in the reported data.
    static void ItemActioned(Text action, Text itemID, Text itemName, Text itemType, Data data = {},
                             MaybeReward reward = {});
    static void ShopEntered(Text shopName, Text shopID = {}, Text shopType = {}, Data data = {});
    static void Achievement(const Reward& reward, Text achievementID, Text achievementName, Data data = {});
    static void UiInteraction(Text action, Text name, Text location, Text type, Data data = {});
    static void PowerUpUsed(Text missionID, Text missionType, int missionAttempt, Text powerUpName, Data data = {});
    // Unlike in the other events, `data` stands near the front and has no default, so a caller
    // without extras passes `{}`.
    static void InAppPurchase(Transaction transaction, Data data, Text productID, Text transactionID, Text placement,
                              ReceiptStatus receiptStatus, bool isTestPurchase);

    static void GiftSent(const Reward& gift, Text recipientID, Text uniqueTracking = {}, Data data = {});
    static void GiftReceived(const Reward& gift, Text senderID, bool accepted, Text uniqueTracking = {},
                             Data data = {});
    static void SocialConnect(Text connectedUserID, Text socialAlias, Text socialPlatform, Data data = {},
                              MaybeReward reward = {});
    static void Social(Text socialType, Data data = {}, MaybeReward reward = {});
    static void InviteSent(Text uniqueTracking = {}, Text inviteType = {},
                           const std::vector<std::string>& recipients = {}, Data data = {});
    // `accepted` has three states: true, false and unset, where `GiftReceived` demands a plain yes
    // or no.
    static void InviteReceived(Text senderID, Text uniqueTracking = {}, Text inviteType = {},
                               std::optional<bool> accepted = {}, Data data = {});

    static void MissionStarted(const Mission& mission, Data data = {});
    static void MissionStep(const Mission& mission, int userScore, Data data = {}, MaybeReward reward = {},
                            Text stepName = {});
    static void MissionCompleted(const Mission& mission, int userScore, Data data = {}, MaybeReward reward = {});
    static void MissionFailed(const Mission& mission, int userScore, Data data = {}, Text failReason = {});
    static void MissionAbandoned(const Mission& mission, int userScore, Data data = {});
};

}  // namespace tandix
