/*
 * Merges the backend's copy of the player record into the local one while keeping what the player
 * did after the request left. It compares three states: the record now, the record as sent, and
 * the answer. Plain fields take the backend's value only if they have not moved since sending;
 * counters and counted lists take it in any case and get the unsent part of their delta twin added
 * on top. MergeServerCopy runs the group functions one after another over one Merge object, which
 * holds these rules.
 */
#include "player/sync/ServerMerge.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "player/network/wire/RecordLists.h"
#include "player/network/wire/UserDataRecords.h"
#include "player/record/DeltaTwins.h"

namespace tandix {
namespace {

using Server = UserDataServerResponseDTO;

template <class Enum>
bool IsBetween(Enum value, Enum first, Enum last) {
    return first <= value && value <= last;
}

bool IsDefined(CrownRushTiers tier) {
    return IsBetween(tier, CrownRushTiers::None, CrownRushTiers::Tier3);
}
bool IsDefined(SkinTypes skin) {
    return skin <= SkinTypes::Skin20;
}
bool IsDefined(PairMatchPacks pack) {
    return IsBetween(pack, PairMatchPacks::None, PairMatchPacks::Pack335);
}
bool IsDefined(SubscriptionTypes type) {
    return type <= SubscriptionTypes::SubscriptionYearlyExpensive;
}
bool IsDefined(InAppOfferTypes type) {
    return type == InAppOfferTypes::None || type == InAppOfferTypes::StarterOffer;
}

bool IsDefined(PiggyBankUpgradeTiers tier) {
    return IsBetween(tier, PiggyBankUpgradeTiers::Default, PiggyBankUpgradeTiers::UpgradeTier1);
}

// Two ranges with a gap: a value that lies between IncrementalOffer4 and IncrementalOffer8 counts
// as undefined, so a single test from first to last would let too much through.
bool IsDefined(IncrementalOfferTypes type) {
    using enum IncrementalOfferTypes;
    return IsBetween(type, None, IncrementalOffer4) || IsBetween(type, IncrementalOffer8, IncrementalOffer18);
}

// The rules by which one field follows the backend.
class Merge {
public:
    // Keeps references only, so both records must outlive the merge, and `sent` must be a separate
    // object: if it were `user` itself, each field would look unchanged.
    Merge(User& user, const User& sent) : _user(user), _sent(sent) {}

    // A field changed in flight keeps the newer value, which the next sync carries.
    template <class T>
    void Take(T User::* field, const std::type_identity_t<T>& value) {
        // With "A" sent and "A" still here, the backend's "B" is taken; if the field has become
        // "C" meanwhile, "C" stays. T is deduced from the field alone, so the backend's value
        // converts to the field's type.
        if (_user.*field == _sent.*field) _user.*field = value;
    }

    // An absent value leaves the record's own in place, while a present one still has to pass the
    // in-flight test of Take.
    template <class T, class Value>
    void TakeIfPresent(T User::* field, const std::optional<Value>& value) {
        if (value) Take(field, *value);
    }

    // A value that this build does not know is dropped and the record keeps its own, so later code
    // never meets a member from this path that IsDefined refuses.
    template <class Enum>
    void TakeIfDefined(Enum User::* field, Enum value) {
        if (IsDefined(value)) Take(field, value);
    }

    // A number beyond what the enumeration's storage holds names no member either.
    template <class Enum>
    void TakeIfDefined(Enum User::* field, int number) {
        // The range test has to come before the cast. In unsigned eight-bit storage, for instance,
        // 257 would turn into 1 and pass for a defined member.
        if (std::in_range<std::underlying_type_t<Enum>>(number)) TakeIfDefined(field, static_cast<Enum>(number));
    }

    // An empty list from the backend counts as nothing to take, so it does not clear a list that
    // the record holds.
    template <class Item>
    void TakeIfAny(std::vector<Item> User::* field, const std::vector<Item>& items) {
        if (!items.empty()) Take(field, items);
    }

    // The backend's value plus the part of the twin that it has not seen.
    void Rebase(int User::* field, int value) {
        // With 30 in the twin when sent and 50 now, 20 is still unseen by the backend; an answer
        // of 150 makes the field 170. The field's old value plays no part, so the result is right
        // only if each change of the counter also went into its twin. Both steps saturate, so
        // extreme values stop at the limits of int and do not wrap.
        const auto delta = twins::CounterOf(field).delta;
        _user.*field = SaturatingAdd(value, SaturatingSubtract(_user.*delta, _sent.*delta));
    }

    // The list counterpart of Rebase. The field is overwritten without the in-flight test, because
    // what changed since sending comes back from the difference of the two deltas. Nothing happens
    // on an empty list, and the local one then stays whole.
    template <class Item>
    void RebaseIfAny(std::vector<Item> User::* field, std::vector<Item> User::* delta, const std::vector<Item>& items) {
        if (items.empty()) return;
        _user.*field = items;
        ApplyDelta(_user.*field, DeltaWithout(_user.*delta, _sent.*delta));
    }

    // A level is not added up from a delta: the higher one wins, but the local one counts only if
    // it changed in flight. Sent 12 and now 13 against a backend at 12 gives 13; sent 12 and still
    // 12 against a backend at 10 gives 10. The result is at least 1, even if the backend answers
    // 0.
    void RebaseLevel(int level) {
        const int reachedInFlight = _user.Level != _sent.Level ? _user.Level : 1;
        _user.Level = std::max({level, reachedInFlight, 1});
    }

private:
    User& _user;
    const User& _sent;
};

// These go through Take with no test for emptiness, so an empty string from the backend replaces a
// field that was not changed in flight.
void MergeProfile(Merge& merge, const Server& server) {
    merge.Take(&User::DeviceUniqueId, server.deviceUniqueId);
    merge.Take(&User::FacebookId, server.facebookId);
    merge.Take(&User::GameCenterId, server.gameCenterId);
    merge.Take(&User::GooglePlayGamesId, server.googlePlayGamesId);
    merge.Take(&User::Nickname, server.nickname);
    merge.Take(&User::Country, server.country);
    merge.Take(&User::CountryCode, server.countryCode);
    merge.Take(&User::TrackerType, server.trackerType);
    merge.Take(&User::RegisterDay, server.registerDay);
    merge.Take(&User::LastRetentionSendDay, server.lastRetentionSendDay);
    merge.Take(&User::unmintedStickers, server.unmintedStickers);
}

// A counter belongs with Rebase only if twins::CounterOf knows a twin for it. Using Take for one
// that has a twin would drop the backend's value whenever the player earned or spent something in
// flight.
void MergeCounters(Merge& merge, const Server& server) {
    merge.RebaseLevel(server.currentLevel);
    merge.Rebase(&User::HighScore, server.highScore);
    merge.Rebase(&User::Gold, server.gold);
    merge.Rebase(&User::SkipIts, server.skipIts);
    merge.Rebase(&User::AdBlockTimeRemaining, server.adBlockTimeRemaining);
    merge.Rebase(&User::LastLevelLostCount, server.lastLevelLostCount);
    merge.Rebase(&User::InfiniteLifeTimestamp, server.infiniteLifeTimestamp);
    merge.Rebase(&User::LastPurchaseTimestamp, server.lastPurchaseTimestamp);
    merge.Rebase(&User::PurchasedTotalGoldCount, server.purchasedTotalGoldCount);
    merge.Rebase(&User::UserDifficultyTier, server.difficultyTier);
    merge.Rebase(&User::PairMatchPackLevelProgress, server.pairMatchPackLevelProgress);
    merge.Rebase(&User::PiggyBankCollectedGoldCount, server.piggyBankCollectedGoldCount);

    // No sync carries a twin of these.
    merge.Take(&User::GuildHelpNextRequestTimestamp, server.guildHelpNextRequestTimestamp);
    merge.Take(&User::GuildSendHelpNextResetTimestamp, server.guildSendHelpNextResetTimestamp);
    merge.Take(&User::GuildSendHelpCount, server.guildSendHelpCount);
    merge.Take(&User::SubscriptionEndTimestamp, server.subscriptionEndTimestamp);
    merge.Take(&User::SubscriptionRewardsClaimTimestamp, server.subscriptionRewardsClaimTimestamp);
    merge.Take(&User::HelperTier, server.helperTier);
    merge.Take(&User::WaitingGoldHelpCount, server.waitingGoldHelp);
    merge.Take(&User::TournamentLeagueRank, server.tournamentLeagueRank);
}

// The backend lists a team among the player's memberships as soon as its leader accepts an application, and marks the
// player as having joined one. Joining is the device's to finish, with the reward of a first team, so until it has
// the record keeps its own mark.
bool JoinsThroughApplication(const User& user, const Server& server) {
    // Having applied to teams "a" and "b", the player joins through an application if the backend
    // names "b", but not if it names "c". An empty team id means no team.
    if (user.IsJoinedAnyGuild || !server.guildData || server.guildData->guildId.empty()) return false;
    return std::ranges::find(user.AppliedGuilds, server.guildData->guildId) != user.AppliedGuilds.end();
}

void MergeFlags(Merge& merge, const Server& server, bool joinsThroughApplication) {
    merge.Take(&User::IsSignupEventSent, server.isSignupEventSent);
    merge.Take(&User::IsGDPRAccepted, server.isGDPRAccepted);
    merge.Take(&User::IsSurveyCompleted, server.isSurveyCompleted);
    merge.Take(&User::IsGameRated, server.isGameRated);
    merge.Take(&User::IsAdsRemoved, server.isAdsRemoved);
    merge.Take(&User::IsAdsRemovedSubscription, server.isAdsRemovedSubscription);
    merge.Take(&User::IsBeginnerBundlePurchased, server.isBeginnerBundlePurchased);
    merge.Take(&User::IsPayer, server.isPayer);
    merge.Take(&User::IsWaitingHelp, server.isWaitingHelp);
    if (!joinsThroughApplication) merge.Take(&User::IsJoinedAnyGuild, server.isJoinedAnyGuild);
    merge.Take(&User::IsAutomaticPiggyBankShowAvailable, server.isAutomaticPiggyBankShowAvailable);
}

// Numbers from the backend pass the storage test and then IsDefined. A new member must be let in
// by its IsDefined overload, or the merge goes on ignoring it.
void MergeEnumerations(Merge& merge, const Server& server) {
    merge.TakeIfDefined(&User::CrownRushTier, server.crownRushTier);
    merge.TakeIfDefined(&User::PiggyBankUpgradeTier, server.piggyBankUpgradeTier);
    merge.TakeIfDefined(&User::SilhouetteSkinType, server.silhouetteSkinType);
    merge.TakeIfDefined(&User::EquippedSkinType, server.equippedSkinType);
    merge.TakeIfDefined(&User::LastEarnedPairMatchPack, server.lastEarnedPairMatchPack);
    merge.TakeIfDefined(&User::SubscriptionType, server.subscriptionType);
    merge.TakeIfDefined(&User::CurrentInAppOfferType, server.currentInAppOfferType);
    merge.TakeIfDefined(&User::LastPurchasedIncrementalOfferType, server.lastPurchasedIncrementalOfferType);
}

// Each of these is replaced whole or not at all: a record changed in flight keeps its local form,
// including the parts that only the backend changed.
void MergeRecords(Merge& merge, const Server& server) {
    merge.TakeIfPresent(&User::TournamentData, server.tournamentData);
    merge.TakeIfPresent(&User::GuildData, server.guildData);
    merge.TakeIfPresent(&User::GuildTournamentData, server.guildTournamentData);
    merge.TakeIfPresent(&User::SeasonalEventProgress, server.seasonalEventProgress);
    merge.TakeIfPresent(&User::EventItemInventory, server.eventItemInventory);
    merge.TakeIfPresent(&User::MonthChallengeRecords, server.monthChallengeRecords);
    merge.TakeIfPresent(&User::TrophyRecords, server.trophyRecords);
}

// The first two lists have no delta to replay and follow the rule of Take; the others hold counted
// entries or purchases whose unsent part is laid over the backend's list.
void MergeLists(Merge& merge, const Server& server) {
    merge.TakeIfAny(&User::AppliedGuilds, server.appliedGuilds);
    merge.TakeIfAny(&User::ReferralGifts, server.referralGifts);
    merge.RebaseIfAny(&User::PowerUpList, &User::PowerUpListDelta, server.powerUps);
    merge.RebaseIfAny(&User::PowerUpUsageList, &User::PowerUpUsageListDelta, server.powerUpUsages);
    merge.RebaseIfAny(&User::PairMatchPackInventory, &User::PairMatchPackInventoryDelta, server.pairMatchPackInventory);
    merge.RebaseIfAny(&User::PurchasedProductTypes, &User::PurchasedProductTypesDelta, server.purchasedProductTypes);
    merge.RebaseIfAny(&User::PurchasedInAppOfferTypes, &User::PurchasedInAppOfferTypesDelta,
                      server.purchasedInAppOfferTypes);
    merge.RebaseIfAny(&User::PurchasedIncrementalOfferTypes, &User::PurchasedIncrementalOfferTypesDelta,
                      server.purchasedIncrementalOfferTypes);
}

}  // namespace

// The question about the application is answered before any merging, because MergeFlags and
// MergeLists may change the very fields it reads, IsJoinedAnyGuild and AppliedGuilds. The clamp at
// the end catches a rebased countdown: 60 seconds from the backend less 90 spent in flight would
// leave -30, and becomes 0.
void MergeServerCopy(User& user, const User& sent, const Server& server) {
    const bool joinsThroughApplication = JoinsThroughApplication(user, server);
    Merge merge(user, sent);
    MergeProfile(merge, server);
    MergeCounters(merge, server);
    MergeFlags(merge, server, joinsThroughApplication);
    MergeEnumerations(merge, server);
    MergeRecords(merge, server);
    MergeLists(merge, server);

    // The countdown may have spent time here that another device has spent too.
    user.AdBlockTimeRemaining = std::max(user.AdBlockTimeRemaining, 0);
}

}  // namespace tandix
