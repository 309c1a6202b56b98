// The sync request: the one body that is gathered from many places.

#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "core/util/CommonUtil.h"
#include "platform/device/Device.h"
#include "platform/runtime/Application.h"
#include "player/network/EndpointCall.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The first level that sends the full record: a player at level 2 still sends the new player's
// one, a player at level 3 the full one.
constexpr int FirstLevelWithEvents = 3;

// Turns a pointer that may be null into an optional value: null becomes nullopt, anything else a
// copy. The request then owns its data and does not depend on the player record staying unchanged.
template <class T>
std::optional<T> CopyOf(const T* record) {
    return record ? std::optional(*record) : std::nullopt;
}

// Collects who the player is and what they play on. Most values come from the player record, but
// the platform, system version and application version are read from the running game, so they
// describe the present device and not a stored one.
void FillIdentity(UpdateUserDataRequestDTO& request, UserController& user) {
    request.deviceUniqueId = user.GetDeviceUniqueId();
    request.facebookId = user.GetFacebookId();
    request.gameCenterId = user.GetGameCenterId();
    request.googlePlayGamesId = user.GetGooglePlayGamesId();
    request.appleId = user.GetAppleId();
    // This identifier is held by the session controller, unlike its neighbours, which come from
    // the player record.
    request.adId = Controllers().SessionDataController->AdvertisingIdentifier;
    request.adjustAdId = user.GetAdjustAdId();
    request.nickname = user.GetNickname();
    request.countryCode = user.GetCountryCode();
    request.country = user.GetCountry();
    request.trackerType = user.GetTrackerType();
    request.platform = CommonUtil::GetCurrentPlatform();
    request.osVersion = Device::Info().operatingSystem;
    request.applicationVersion = Application::Version();
    request.firstOpenVersion = user.GetFirstOpenVersion();
    request.lastFyberOfferWallTransactionId = user.GetLastFyberOfferWallTransactionId();
    request.googleAdId = user.GetGoogleAdId();
    request.googleAppSetId = user.GetGoogleAppSetId();
    request.idfa = user.GetIDFA();
    request.profileSticker = user.GetProfileSticker();
    request.playerStats = user.GetPlayerStats();
}

// Collects the numbers. A field named Delta takes its value from the matching Delta getter, and
// the others from the plain getter, so the two kinds must not be swapped when a field is added.
void FillCounters(UpdateUserDataRequestDTO& request, UserController& user) {
    request.sessionCountDelta = user.GetSessionCountDelta();
    request.highScoreDelta = user.GetUserHighScoreDelta();
    request.goldDelta = user.GetGoldDelta();
    // Sent in both forms, plain and as a delta, as is adBlockTimeRemaining below.
    request.skipIts = user.GetSkipIts();
    request.skipItsDelta = user.GetSkipItsDelta();
    request.adBlockTimeRemaining = user.GetAdBlockTimeRemaining();
    request.adBlockTimeRemainingDelta = user.GetAdBlockTimeRemainingDelta();
    request.lastLevelLostCountDelta = user.GetLastLevelLostCountDelta();
    request.registerDay = user.GetRegisterDay();
    request.lastRetentionSendDay = user.GetLastRetentionSendDay();
    request.fullLifeTimestampDelta = user.GetFullLifeTimestampDelta();
    request.infiniteLifeTimestampDelta = user.GetInfiniteLifeTimestampDelta();
    request.lastPurchaseTimestampDelta = user.GetLastPurchaseTimestampDelta();
    request.purchasedTotalGoldCountDelta = user.GetPurchasedTotalGoldCountDelta();
    request.inAppOfferEndTimestampDelta = user.GetInAppOfferEndTimestampDelta();
    request.rewardedVideoRemainingLimitCheckDayDelta = user.GetRewardedVideoRemainingLimitCheckDayDelta();
    request.rewardedVideoRemainingLimitDelta = user.GetRewardedVideoRemainingLimitDelta();
    request.rewardedReviveLastWatchDayDelta = user.GetRewardedReviveLastWatchDayDelta();
    request.difficultyTierDelta = user.GetUserDifficultyTierDelta();
    request.helperTier = user.GetHelperTier();
    request.crownRushTierDelta = user.GetCrownRushTierDelta();
    request.pairMatchPackLevelProgressDelta = user.GetPairMatchPackLevelProgressDelta();
    request.piggyBankUpgradeTierDelta = user.GetPiggyBankUpgradeTierDelta();
    request.piggyBankCollectedGoldCountDelta = user.GetPiggyBankCollectedGoldCountDelta();
}

// Collects the yes and no values. It takes the player record by const reference, so it can call
// const getters only, unlike the other fill functions.
void FillFlags(UpdateUserDataRequestDTO& request, const UserController& user) {
    request.isSignupEventSent = user.GetIsSignupEventSent();
    request.isGDPRAccepted = user.GetIsGDPRAccepted();
    request.isSurveyCompleted = user.GetIsSurveyCompleted();
    request.isGameRated = user.GetIsGameRated();
    request.isAdsRemoved = user.IsAdsRemoved();
    request.isAdsRemovedSubscription = user.IsAdsRemovedSubscription();
    request.isBeginnerBundlePurchased = user.IsBeginnerBundlePurchased();
    request.isPayer = user.GetIsPayer();
    request.isWaitingHelp = user.GetIsWaitingHelp();
    request.isJoinedAnyGuild = user.GetIsJoinedAnyGuild();
    request.isAutomaticPiggyBankShowAvailable = user.GetIsAutomaticPiggyBankShowAvailable();
}

// Collects what the player owns, has bought and is working on. The enumerations are cast to int,
// so the backend receives member numbers and not names; renumbering one of those enumerations
// would change the meaning of what is sent.
void FillInventory(UpdateUserDataRequestDTO& request, UserController& user) {
    request.silhouetteSkinType = static_cast<int>(user.GetSilhouetteSkinType());
    request.equippedSkinType = static_cast<int>(user.GetEquippedSkinType());
    request.lastEarnedPairMatchPack = static_cast<int>(user.GetLastEarnedPairMatchPack());
    request.subscriptionType = static_cast<int>(user.GetSubscriptionType());
    request.currentInAppOfferType = static_cast<int>(user.GetCurrentInAppOfferType());
    request.lastPurchasedIncrementalOfferType = static_cast<int>(user.GetLastPurchasedIncrementalOfferType());
    request.reachLevelQuest = user.GetReachLevelQuest();
    request.collectStarQuest = user.GetCollectStarQuestQuest();
    request.levelsDelta = user.GetLevelsDelta();
    request.appliedGuildsDelta = user.GetAppliedGuildsDelta();
    request.powerUpsDelta = user.GetPowerUpListDelta();
    request.powerUpUsagesDelta = user.GetPowerUpUsageListDelta();
    request.lifeInventory = user.GetLifeInventory();
    request.pairMatchPackInventoryDelta = user.GetPairMatchPackInventoryDelta();
    request.purchasedProductTypesDelta = user.GetPurchasedProductTypesDelta();
    request.purchasedInAppOfferTypesDelta = user.GetPurchasedInAppOfferTypesDelta();
    request.purchasedSpecialOfferTypesDelta = user.GetPurchasedSpecialOfferTypesDelta();
    request.purchasedIncrementalOfferTypesDelta = user.GetPurchasedIncrementalOfferTypesDelta();
}

// Collects event progress. The first four getters return pointers, which CopyOf turns into
// optionals, so an event without a record is sent as an empty optional and not as a zeroed one.
// The other values are taken as they are. Because reading can change the player's event records, a
// call to this function is more than a plain copy.
void FillEvents(UpdateUserDataRequestDTO& request, UserController& user) {
    request.seasonalEventProgress = CopyOf(user.GetSeasonalEventProgress());
    request.streakEventProgress = CopyOf(user.GetUserStreakEventProgress());
    request.itemCollectEventProgress = CopyOf(user.GetUserItemCollectEventProgress());
    request.sagaMapEventProgress = CopyOf(user.GetSagaMapProgress());
    request.cycleEventProgress = user.GetCycleEventProgress();
    request.eventItemInventory = user.GetEventItemInventory();
    request.monthChallengeRecords = user.GetMonthlyChallengeRecords();
    request.trophyRecords = user.GetTrophyRecords();
}

}  // namespace

// Fills one full record in a single pass over the player record, then picks by level which form of
// it to send. The fill functions write separate groups of fields, so none overwrites what another
// has set.
void NetworkController::UpdateUserDataRequest(Completion<UpdateUserDataResponseDTO> onComplete) {
    UserController& user = *Controllers().UserController;
    UpdateUserDataRequestDTO request;
    FillIdentity(request, user);
    FillCounters(request, user);
    FillFlags(request, user);
    FillInventory(request, user);
    // Read for every player: reading moves a rotating event's pending milestone and opens the rotation's record.
    FillEvents(request, user);

    // Both forms go to this one endpoint, and its options also shape the reader that turns the
    // response into the caller's UpdateUserDataResponseDTO.
    const auto& endpoint = endpoints::UpdateUserData;
    AnswerHandler onAnswer = Reader(endpoint.options, std::move(onComplete));
    // The level decides only the form of the body, not what is gathered: at level 2 the event
    // records have been read all the same.
    if (user.GetUserLevel() < FirstLevelWithEvents) {
        // The cast views the same object as its base record without copying it.
        Send(endpoint, static_cast<const UpdateUserDataNewPlayerRequestDTO&>(request), std::move(onAnswer));
    } else {
        // The full record is large and no longer needed here, so it is moved. Only one branch
        // runs, so onAnswer is moved once.
        Send(endpoint, std::move(request), std::move(onAnswer));
    }
}

}  // namespace tandix
