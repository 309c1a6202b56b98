// The delta sync: adds a device's changes to the player's copy and answers with that copy. The device takes the answer
// over its own record (player/sync/ServerMerge.cpp), so whatever it merges must be kept here in the same way.

#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "player/record/RecordLists.h"

namespace tandix::backend {
namespace {

using Request = UpdateUserDataRequestDTO;
using Copy = UserDataServerResponseDTO;

template <class Sent, class Kept = Sent>
struct Field {
    Sent Request::* sent;
    Kept Copy::* kept;
};

// Skip-its and ad-free time are also sent as values, which are ignored: only deltas add up across devices.
constexpr Field<int> kCounters[] = {
    {&Request::sessionCountDelta, &Copy::sessionCount},
    {&Request::highScoreDelta, &Copy::highScore},
    {&Request::goldDelta, &Copy::gold},
    {&Request::skipItsDelta, &Copy::skipIts},
    {&Request::adBlockTimeRemainingDelta, &Copy::adBlockTimeRemaining},
    {&Request::lastLevelLostCountDelta, &Copy::lastLevelLostCount},
    {&Request::purchasedTotalGoldCountDelta, &Copy::purchasedTotalGoldCount},
    {&Request::rewardedVideoRemainingLimitCheckDayDelta, &Copy::rewardedVideoRemainingLimitCheckDay},
    {&Request::rewardedVideoRemainingLimitDelta, &Copy::rewardedVideoRemainingLimit},
    {&Request::rewardedReviveLastWatchDayDelta, &Copy::rewardedReviveLastWatchDay},
    {&Request::difficultyTierDelta, &Copy::difficultyTier},
    {&Request::pairMatchPackLevelProgressDelta, &Copy::pairMatchPackLevelProgress},
    {&Request::piggyBankCollectedGoldCountDelta, &Copy::piggyBankCollectedGoldCount},
};

constexpr Field<int> kTimestamps[] = {
    {&Request::fullLifeTimestampDelta, &Copy::fullLifeTimestamp},
    {&Request::infiniteLifeTimestampDelta, &Copy::infiniteLifeTimestamp},
    {&Request::lastPurchaseTimestampDelta, &Copy::lastPurchaseTimestamp},
    {&Request::inAppOfferEndTimestampDelta, &Copy::inAppOfferEndTimestamp},
};

constexpr Field<std::string> kTexts[] = {
    {&Request::facebookId, &Copy::facebookId},
    {&Request::gameCenterId, &Copy::gameCenterId},
    {&Request::appleId, &Copy::appleId},
    {&Request::googlePlayGamesId, &Copy::googlePlayGamesId},
    {&Request::nickname, &Copy::nickname},
    {&Request::countryCode, &Copy::countryCode},
    {&Request::country, &Copy::country},
    {&Request::trackerType, &Copy::trackerType},
    {&Request::firstOpenVersion, &Copy::firstOpenVersion},
    {&Request::lastFyberOfferWallTransactionId, &Copy::lastFyberOfferWallTransactionId},
};

constexpr Field<int, bool> kFlags[] = {
    {&Request::isSignupEventSent, &Copy::isSignupEventSent},
    {&Request::isGDPRAccepted, &Copy::isGDPRAccepted},
    {&Request::isSurveyCompleted, &Copy::isSurveyCompleted},
    {&Request::isGameRated, &Copy::isGameRated},
    {&Request::isAdsRemoved, &Copy::isAdsRemoved},
    {&Request::isAdsRemovedSubscription, &Copy::isAdsRemovedSubscription},
    {&Request::isBeginnerBundlePurchased, &Copy::isBeginnerBundlePurchased},
    {&Request::isPayer, &Copy::isPayer},
    {&Request::isWaitingHelp, &Copy::isWaitingHelp},
    {&Request::isJoinedAnyGuild, &Copy::isJoinedAnyGuild},
    {&Request::isAutomaticPiggyBankShowAvailable, &Copy::isAutomaticPiggyBankShowAvailable},
};

// A delta this large (some thirty years) was counted from 0, so it is a moment rather than a change.
constexpr int kSmallestMoment = 1'000'000'000;
constexpr std::size_t kMaxListLength = 2000;  // several times what any player can collect

// The player's latest sync. A device that missed the answer sends the same deltas again, and whatever it has added.
struct LastSync {
    static constexpr std::string_view DocumentName = "lastSync";

    std::string id;
    Request request;
    bool wasBlankRecord = false;

    void Fields(json::Fields& f) { f("id", id)("request", request)("wasBlankRecord", wasBlankRecord); }
};

// Sets and levels are left as they are, since applying them twice does no harm.
Request WithoutDeltasOf(Request request, const Request& applied) {
    const auto subtract = [&](int Request::* delta) {
        request.*delta = SaturatingSubtract(request.*delta, applied.*delta);
    };
    for (const Field<int>& counter : kCounters) subtract(counter.sent);
    for (const Field<int>& timestamp : kTimestamps) subtract(timestamp.sent);
    subtract(&Request::crownRushTierDelta);
    request.powerUpsDelta = DeltaWithout(request.powerUpsDelta, applied.powerUpsDelta);
    request.powerUpUsagesDelta = DeltaWithout(request.powerUpUsagesDelta, applied.powerUpUsagesDelta);
    return request;
}

void AddCounters(Copy& copy, const Request& request) {
    for (const auto& [delta, counter] : kCounters) copy.*counter = SaturatingAdd(copy.*counter, request.*delta);
    for (const auto& [delta, timestamp] : kTimestamps) {
        const bool isMoment = request.*delta >= kSmallestMoment;
        copy.*timestamp =
            isMoment ? std::max(copy.*timestamp, request.*delta) : SaturatingAdd(copy.*timestamp, request.*delta);
    }
    copy.skipIts = std::max(copy.skipIts, 0);
    copy.adBlockTimeRemaining = std::max(copy.adBlockTimeRemaining, 0);
    for (const int level : request.levelsDelta) copy.currentLevel = std::max(copy.currentLevel, level);

    const int crownRushTier = SaturatingAdd(static_cast<int>(copy.crownRushTier), request.crownRushTierDelta);
    copy.crownRushTier = std::clamp(CrownRushTiers{crownRushTier}, CrownRushTiers::None, CrownRushTiers::Tier3);
    // The device never clears this twin: it is every upgrade since the record was made.
    copy.piggyBankUpgradeTier =
        std::max(copy.piggyBankUpgradeTier, PiggyBankUpgradeTiers{request.piggyBankUpgradeTierDelta});
}

void AddLists(Copy& copy, const Request& request) {
    ApplyDelta(copy.appliedGuilds, request.appliedGuildsDelta);
    ApplyDelta(copy.powerUps, request.powerUpsDelta);
    ApplyDelta(copy.powerUpUsages, request.powerUpUsagesDelta);
    ApplyDelta(copy.pairMatchPackInventory, request.pairMatchPackInventoryDelta);
    ApplyDelta(copy.purchasedProductTypes, request.purchasedProductTypesDelta);
    ApplyDelta(copy.purchasedInAppOfferTypes, request.purchasedInAppOfferTypesDelta);
    ApplyDelta(copy.purchasedIncrementalOfferTypes, request.purchasedIncrementalOfferTypesDelta);
}

void TakeValues(Copy& copy, const Request& request) {
    for (const auto& [sent, kept] : kTexts) copy.*kept = request.*sent;
    for (const auto& [sent, kept] : kFlags) copy.*kept = request.*sent != 0;
    copy.registerDay = request.registerDay;
    copy.lastRetentionSendDay = request.lastRetentionSendDay;
    copy.helperTier = request.helperTier;
    copy.silhouetteSkinType = static_cast<SkinTypes>(request.silhouetteSkinType);
    copy.equippedSkinType = static_cast<SkinTypes>(request.equippedSkinType);
    copy.lastEarnedPairMatchPack = PairMatchPacks{request.lastEarnedPairMatchPack};
    copy.subscriptionType = static_cast<SubscriptionTypes>(request.subscriptionType);
    copy.currentInAppOfferType = InAppOfferTypes{request.currentInAppOfferType};
    copy.lastPurchasedIncrementalOfferType = IncrementalOfferTypes{request.lastPurchasedIncrementalOfferType};
    copy.reachLevelQuest = request.reachLevelQuest;
    copy.collectStarQuest = request.collectStarQuest;
    copy.lifeInventory = request.lifeInventory;
}

// The request of a new player leaves these out.
void TakeEventRecords(Copy& copy, const Request& request) {
    const auto take = [](auto& kept, const auto& sent) {
        if (sent) kept = sent;
    };
    take(copy.seasonalEventProgress, request.seasonalEventProgress);
    take(copy.streakEventProgress, request.streakEventProgress);
    take(copy.itemCollectEventProgress, request.itemCollectEventProgress);
    take(copy.sagaMapEventProgress, request.sagaMapEventProgress);
    take(copy.cycleEventProgress, request.cycleEventProgress);
    take(copy.eventItemInventory, request.eventItemInventory);
    take(copy.monthChallengeRecords, request.monthChallengeRecords);
    take(copy.trophyRecords, request.trophyRecords);
}

// Only a record that counts all its deltas from nothing reports level 1.
bool IsWholeRecord(const Request& request) {
    return std::ranges::find(request.levelsDelta, 1) != request.levelsDelta.end();
}

// It comes from a device that has lost its data, and its defaults must not replace the player's name, purchases and
// progress.
bool IsBlankRecordOfKnownPlayer(const Copy& copy, const Request& request) {
    return copy.currentLevel > 0 && IsWholeRecord(request);
}

// Merging lists takes quadratic time, on the one thread that serves everybody.
bool HasOverlongList(const Copy& copy, const Request& request) {
    const auto anyOverlong = [](const auto&... lists) { return ((lists.size() > kMaxListLength) || ...); };
    return anyOverlong(request.appliedGuildsDelta, request.powerUpsDelta, request.powerUpUsagesDelta,
                       request.pairMatchPackInventoryDelta, request.purchasedProductTypesDelta,
                       request.purchasedInAppOfferTypesDelta, request.purchasedIncrementalOfferTypesDelta) ||
           anyOverlong(copy.appliedGuilds, copy.powerUps, copy.powerUpUsages, copy.pairMatchPackInventory,
                       copy.purchasedProductTypes, copy.purchasedInAppOfferTypes, copy.purchasedIncrementalOfferTypes);
}

ReturnCodes UpdateUserData(RequestContext& context, const Request& request, UpdateUserDataResponseDTO& answer) {
    auto player = context.Load<StoredPlayer>();
    Copy& copy = player.userData;
    if (HasOverlongList(copy, request)) return ReturnCodes::InvalidFields;
    // Changes to a copy that is gone. Answering with their sum would wipe the device, so it is asked for everything.
    if (copy.currentLevel == 0 && !IsWholeRecord(request)) {
        answer.userData.emplace().serverReturnCode = ReturnCodes::MissingUserData;
        return ReturnCodes::OK;
    }

    const auto last = context.Load<LastSync>();
    const bool isRepeat = !context.syncId.empty() && context.syncId == last.id;
    const bool isBlankRecord = isRepeat ? last.wasBlankRecord : IsBlankRecordOfKnownPlayer(copy, request);

    // The account's password derives from this id, so it stays what it first was.
    if (copy.deviceUniqueId.empty()) copy.deviceUniqueId = request.deviceUniqueId;
    if (isBlankRecord) {
        for (const auto& [sent, kept] : kFlags) copy.*kept |= request.*sent != 0;
    } else {
        TakeValues(copy, request);
        TakeEventRecords(copy, request);
        player.profileSticker = request.profileSticker;
        player.playerStats = request.playerStats;
    }
    const Request news = isRepeat ? WithoutDeltasOf(request, last.request) : request;
    AddCounters(copy, news);
    AddLists(copy, news);
    copy.serverReturnCode = ReturnCodes::OK;
    // Membership, waiting help and the team tournament live in the team tables, whatever the device believes.
    guild::EchoGuildState(context, copy);
    context.Save(player);
    context.Save(LastSync{context.syncId, request, isBlankRecord});

    answer.goldDelta = request.goldDelta;
    answer.infiniteLifeTimestampDelta = request.infiniteLifeTimestampDelta;
    answer.powerUpsDelta = request.powerUpsDelta;
    answer.userData = std::move(copy);
    return ReturnCodes::OK;
}

}  // namespace

void AddSyncRoutes(Router& router) {
    router.Add(endpoints::UpdateUserData, UpdateUserData);
}

}  // namespace tandix::backend
