// The delta sync: adds a device's changes to the player's copy and answers with that copy. The device takes the answer
// over its own record (player/sync/ServerMerge.cpp), so whatever it merges must be kept here in the same way.

#include <algorithm>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "local/backend/Features.h"
#include "local/backend/features/BattlePass.h"
#include "local/backend/features/GuildWorld.h"
#include "local/backend/features/Members.h"
#include "local/backend/features/PlayerNames.h"
#include "local/backend/features/RankingWorld.h"
#include "local/backend/features/StarAllowance.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/storage/Database.h"
#include "player/network/wire/RecordLists.h"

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

bool IsNickname(std::string_view name) {
    return CheckNickname(std::string(name)) == ReturnCodes::OK;
}

// As the device keeps it: lower case, or the mark of a look-up that has not found one yet.
bool IsCountryCode(std::string_view code) {
    return code == UnknownCountry || NormalCountryCode(code) == code;
}

// The record keeps the member's name, and starts without one.
bool IsTrackerName(std::string_view name) {
    if (name.empty()) return true;
    for (int type = 0; type <= static_cast<int>(TrackerTypes::FriendInvite); ++type) {
        if (name == ToString(static_cast<TrackerTypes>(type))) return true;
    }
    return false;
}

// Each is checked as the endpoint that sets it alone checks it; the ids, which no endpoint sets, are bounded.
struct Text {
    std::string Request::* sent;
    std::string Copy::* kept;
    bool (*accepts)(std::string_view);
};

constexpr Text kTexts[] = {
    {&Request::facebookId, &Copy::facebookId, IsPlainText},
    {&Request::gameCenterId, &Copy::gameCenterId, IsPlainText},
    {&Request::appleId, &Copy::appleId, IsPlainText},
    {&Request::googlePlayGamesId, &Copy::googlePlayGamesId, IsPlainText},
    {&Request::nickname, &Copy::nickname, IsNickname},
    {&Request::countryCode, &Copy::countryCode, IsCountryCode},
    {&Request::country, &Copy::country, IsPlainText},
    {&Request::trackerType, &Copy::trackerType, IsTrackerName},
    {&Request::firstOpenVersion, &Copy::firstOpenVersion, IsPlainText},
    {&Request::lastFyberOfferWallTransactionId, &Copy::lastFyberOfferWallTransactionId, IsPlainText},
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

// Each number must name a member of its enumeration. The piggy-bank tier's twin is never cleared, so it is a tier.
template <auto sent, auto kept, class Enum = std::remove_cvref_t<decltype(std::declval<Copy>().*kept)>>
void KeepUnlessMember(Request& request, const Copy& copy) {
    if (!MemberOf<Enum>(request.*sent)) request.*sent = static_cast<int>(copy.*kept);
}

constexpr void (*kEnumerations[])(Request&, const Copy&) = {
    KeepUnlessMember<&Request::silhouetteSkinType, &Copy::silhouetteSkinType, SkinTypes>,
    KeepUnlessMember<&Request::equippedSkinType, &Copy::equippedSkinType, SkinTypes>,
    KeepUnlessMember<&Request::lastEarnedPairMatchPack, &Copy::lastEarnedPairMatchPack>,
    KeepUnlessMember<&Request::subscriptionType, &Copy::subscriptionType, SubscriptionTypes>,
    KeepUnlessMember<&Request::currentInAppOfferType, &Copy::currentInAppOfferType>,
    KeepUnlessMember<&Request::lastPurchasedIncrementalOfferType, &Copy::lastPurchasedIncrementalOfferType>,
    KeepUnlessMember<&Request::piggyBankUpgradeTierDelta, &Copy::piggyBankUpgradeTier>,
};

template <class Item>
struct List {
    std::vector<Item> Request::* delta;
    std::vector<Item> Copy::* kept;
};

// The sets and booster amounts that a delta adds to.
constexpr std::tuple kLists{
    List<std::string>{&Request::appliedGuildsDelta, &Copy::appliedGuilds},
    List<PowerUpDTO>{&Request::powerUpsDelta, &Copy::powerUps},
    List<PowerUpUsageDTO>{&Request::powerUpUsagesDelta, &Copy::powerUpUsages},
    List<PairMatchPacks>{&Request::pairMatchPackInventoryDelta, &Copy::pairMatchPackInventory},
    List<ProductTypes>{&Request::purchasedProductTypesDelta, &Copy::purchasedProductTypes},
    List<InAppOfferTypes>{&Request::purchasedInAppOfferTypesDelta, &Copy::purchasedInAppOfferTypes},
    List<IncrementalOfferTypes>{&Request::purchasedIncrementalOfferTypesDelta, &Copy::purchasedIncrementalOfferTypes},
};

template <class Each>
void ForEachList(Each each) {
    std::apply([&](const auto&... list) { (each(list), ...); }, kLists);
}

bool IsListItem(const std::string& guildId) {
    return IsPlainText(guildId);
}
template <BoosterEntry Entry>
bool IsListItem(const Entry& entry) {
    return IsMember(entry.powerUpType);
}
template <class Enum>
    requires std::is_enum_v<Enum>
bool IsListItem(Enum item) {
    return IsMember(item);
}

template <class Item>
void KeepListItems(std::vector<Item>& list) {
    std::erase_if(list, [](const Item& item) { return !IsListItem(item); });
}

// A delta this large (some thirty years) was counted from 0, so it is a moment rather than a change.
constexpr int kSmallestMoment = 1'000'000'000;
constexpr std::size_t kMaxListLength = 2000;  // several times what any player can collect
// Levels end at 10,000,000; one more is the device's mark of having played them all.
constexpr int kMaxLevel = 10'000'001;

// What no play can bring a counter to; a delta that would is refused as its endpoint would refuse it, and the copy
// keeps what it had. Spending below nothing is refused too, but for skip-its and ad-free time, which a device may
// have used up while the server granted them elsewhere.
struct Bound {
    int Copy::* kept;
    int least;
    int most;
};
constexpr Bound kBounds[] = {
    {&Copy::gold, 0, 1'000'000'000},
    {&Copy::skipIts, std::numeric_limits<int>::min(), 1'000'000},
    {&Copy::adBlockTimeRemaining, std::numeric_limits<int>::min(), 1'000'000'000},
    {&Copy::highScore, 0, 1'000'000'000},
    {&Copy::difficultyTier, 0, 1'000},
};
constexpr int kMostOfABooster = 1'000'000;
// Further ahead than any grant runs, lives and offers included: such a moment is one that the 32-bit timestamps of the
// wire would soon wrap.
constexpr std::int64_t kMostLeadSeconds = 366 * 24 * 3600;
constexpr int kMostLivesStored = 1'000;
constexpr int kHighestHelperTier = 1'000;

// What a sync added to counters, timestamps and boosters: a repeat of it adds only what goes beyond. Sets and levels
// are left out, since applying them twice does no harm.
struct AppliedDeltas {
    std::vector<int> amounts;  // of kCounters, then kTimestamps, then the crown rush tier
    std::vector<PowerUpDTO> powerUps;
    std::vector<PowerUpUsageDTO> powerUpUsages;

    void Fields(json::Fields& f) { f("amounts", amounts)("powerUps", powerUps)("powerUpUsages", powerUpUsages); }
};

template <class Each>
void ForEachAmount(Each each) {
    for (const Field<int>& counter : kCounters) each(counter.sent);
    for (const Field<int>& timestamp : kTimestamps) each(timestamp.sent);
    each(&Request::crownRushTierDelta);
}

AppliedDeltas DeltasOf(const Request& request) {
    AppliedDeltas deltas{{}, request.powerUpsDelta, request.powerUpUsagesDelta};
    ForEachAmount([&](int Request::* delta) { deltas.amounts.push_back(request.*delta); });
    return deltas;
}

Request WithoutDeltasOf(Request request, const AppliedDeltas& applied) {
    std::size_t next = 0;
    ForEachAmount([&](int Request::* delta) {
        const int done = next < applied.amounts.size() ? applied.amounts[next] : 0;
        ++next;
        request.*delta = SaturatingSubtract(request.*delta, done);
    });
    request.powerUpsDelta = DeltaWithout(request.powerUpsDelta, applied.powerUps);
    request.powerUpUsagesDelta = DeltaWithout(request.powerUpUsagesDelta, applied.powerUpUsages);
    return request;
}

// Every sync id the player's devices have used. A device that missed the answer sends the same deltas again under the
// same id, with whatever it has added; a copy of a sync that comes late, after later ones, must add nothing either.
// So the ids are kept for good, and what the newest few added is kept beside them; a sync id older than those is
// counted as applied whole.
constexpr const char* Tables = R"(
    CREATE TABLE IF NOT EXISTS applied_syncs (
        user_id TEXT NOT NULL, sync_id TEXT NOT NULL, blank INTEGER NOT NULL, deltas TEXT,
        PRIMARY KEY (user_id, sync_id));
    CREATE INDEX IF NOT EXISTS applied_syncs_with_deltas ON applied_syncs (user_id) WHERE deltas IS NOT NULL;
)";
// Several devices of one player, each with a sync on its way.
constexpr int SyncsWithDeltasKept = 16;

// What an older backend kept: the latest sync alone.
struct LastSync {
    static constexpr std::string_view DocumentName = "lastSync";

    std::string id;
    Request request;
    bool wasBlankRecord = false;

    void Fields(json::Fields& f) { f("id", id)("request", request)("wasBlankRecord", wasBlankRecord); }
};

struct AppliedSync {
    bool wasBlankRecord = false;
    std::optional<AppliedDeltas> deltas;  // none: too old to know, and so applied whole
};

std::optional<AppliedSync> AppliedBefore(const RequestContext& context) {
    if (context.syncId.empty()) return std::nullopt;
    const auto row = context.database.QueryRow(
        "SELECT blank, deltas FROM applied_syncs WHERE user_id = ? AND sync_id = ?", {context.userId, context.syncId});
    if (row) {
        AppliedSync applied{.wasBlankRecord = (*row)[0].AsInt() != 0};
        if (!(*row)[1].IsNull()) applied.deltas = json::Read<AppliedDeltas>((*row)[1].AsText());
        return applied;
    }
    const auto last = context.Find<LastSync>(context.userId);
    if (!last || last->id != context.syncId) return std::nullopt;
    return AppliedSync{last->wasBlankRecord, DeltasOf(last->request)};
}

void NoteApplied(RequestContext& context, const Request& request, bool wasBlankRecord) {
    if (context.syncId.empty()) return;
    // Replacing the row makes it the newest.
    context.database.Execute(
        "INSERT OR REPLACE INTO applied_syncs VALUES (?, ?, ?, ?)",
        {context.userId, context.syncId, wasBlankRecord ? 1 : 0, json::Write(json::ToValue(DeltasOf(request)))});
    context.database.Execute(
        "UPDATE applied_syncs SET deltas = NULL WHERE rowid IN (SELECT rowid FROM applied_syncs "
        "WHERE user_id = ? AND deltas IS NOT NULL ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {context.userId, SyncsWithDeltasKept});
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
    ForEachList([&](const auto& list) { ApplyDelta(copy.*list.kept, request.*list.delta); });
}

void TakeValues(Copy& copy, const Request& request) {
    for (const Text& text : kTexts) copy.*text.kept = request.*text.sent;
    for (const auto& [sent, kept] : kFlags) copy.*kept = request.*sent != 0;
    copy.registerDay = request.registerDay;
    copy.lastRetentionSendDay = request.lastRetentionSendDay;
    copy.helperTier = request.helperTier;
    copy.silhouetteSkinType = request.silhouetteSkinType;
    copy.equippedSkinType = request.equippedSkinType;
    copy.lastEarnedPairMatchPack = PairMatchPacks{request.lastEarnedPairMatchPack};
    copy.subscriptionType = request.subscriptionType;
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

// The levels won since `levelBefore` that the sync names, each once.
int NewLevels(const Request& request, int levelBefore) {
    std::vector<int> levels;
    std::ranges::copy_if(request.levelsDelta, std::back_inserter(levels),
                         [&](int level) { return level > levelBefore; });
    std::ranges::sort(levels);
    return static_cast<int>(std::ranges::distance(levels.begin(), std::ranges::unique(levels).begin()));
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

// Merging a list takes time that grows with both lengths, on the one thread that serves everybody: so a delta is
// bounded before the merge. The union is bounded after it, and a list that some older rule let grow beyond the
// bound may stay as it is, as long as it grows no further.
bool HasOverlongDelta(const Request& request) {
    bool isOverlong = false;
    ForEachList([&](const auto& list) { isOverlong |= (request.*list.delta).size() > kMaxListLength; });
    return isOverlong;
}

bool HasGrownOverlong(const Copy& before, const Copy& after) {
    bool hasGrown = false;
    ForEachList([&](const auto& list) {
        const std::size_t length = (after.*list.kept).size();
        hasGrown |= length > kMaxListLength && length > (before.*list.kept).size();
    });
    return hasGrown;
}

// Whatever the endpoint that sets a value alone would refuse becomes the stored value, and the answer's copy sets
// the device right. The sync itself goes on: refusing it would hold up the device's other changes for good.
Request WithoutRefusedValues(Request request, const StoredPlayer& player) {
    const Copy& copy = player.userData;
    for (const Text& text : kTexts) {
        if (!text.accepts(request.*text.sent)) request.*text.sent = copy.*text.kept;
    }
    if (!IsPlainText(request.deviceUniqueId)) request.deviceUniqueId = copy.deviceUniqueId;
    if (!ranking::IsWearable(player, request.profileSticker)) request.profileSticker = player.profileSticker;
    for (const auto keep : kEnumerations) keep(request, copy);
    ForEachList([&](const auto& list) { KeepListItems(request.*list.delta); });
    if (request.eventItemInventory) KeepListItems(*request.eventItemInventory);
    std::erase_if(request.levelsDelta, [](int level) { return level > kMaxLevel; });
    if (request.sessionCountDelta < 0) request.sessionCountDelta = 0;  // sessions are never taken back
    if (request.helperTier < 0 || request.helperTier > kHighestHelperTier) request.helperTier = copy.helperTier;
    if (request.registerDay < 0) request.registerDay = copy.registerDay;
    std::erase_if(request.lifeInventory, [](const LifeDTO& life) {
        return !IsMember(life.lifeEarnType) || life.lifeCount < 0 || life.lifeCount > kMostLivesStored;
    });
    return request;
}

// A counter the sync took past what can be keeps what it had; so do a timestamp it took too far ahead, and the
// boosters, when one of them went past its bound.
void KeepWithinBounds(Copy& copy, const Copy& before, std::int64_t now) {
    for (const auto& [kept, least, most] : kBounds) {
        if (copy.*kept < least || copy.*kept > most) copy.*kept = before.*kept;
    }
    for (const auto& [sent, kept] : kTimestamps) {
        if (copy.*kept > before.*kept && copy.*kept > now + kMostLeadSeconds) copy.*kept = before.*kept;
    }
    const bool isBoosterPast = std::ranges::any_of(copy.powerUps, [](const PowerUpDTO& booster) {
        return booster.powerUpAmount < 0 || booster.powerUpAmount > kMostOfABooster;
    });
    if (isBoosterPast) copy.powerUps = before.powerUps;
}

ReturnCodes UpdateUserData(RequestContext& context, const Request& sent, UpdateUserDataResponseDTO& answer) {
    if (HasOverlongDelta(sent)) return ReturnCodes::InvalidFields;
    auto player = context.Load<StoredPlayer>();
    const Copy before = player.userData;
    Copy& copy = player.userData;
    const Request request = WithoutRefusedValues(sent, player);
    // Changes to a copy that is gone. Answering with their sum would wipe the device, so it is asked for everything.
    if (copy.currentLevel == 0 && !IsWholeRecord(request)) {
        answer.userData.emplace().serverReturnCode = ReturnCodes::MissingUserData;
        return ReturnCodes::OK;
    }

    const std::optional<AppliedSync> applied = AppliedBefore(context);
    const bool isBlankRecord = applied ? applied->wasBlankRecord : IsBlankRecordOfKnownPlayer(copy, request);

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
    const Request news = applied ? WithoutDeltasOf(request, applied->deltas.value_or(DeltasOf(request))) : request;
    NoteLevelsBeforeFirstReport(context, before.currentLevel);
    AddCounters(copy, news);
    AddLists(copy, news);
    KeepWithinBounds(copy, before, context.now);
    if (HasGrownOverlong(before, copy)) return ReturnCodes::InvalidFields;
    NoteLevelsWithoutStars(context, before.currentLevel, copy.currentLevel, NewLevels(news, before.currentLevel));
    copy.serverReturnCode = ReturnCodes::OK;
    // Membership, waiting help and the team tournament live in the team tables, whatever the device believes.
    guild::EchoGuildState(context, copy);
    // The tournament, the pass's tokens, the league, the referral gifts and the stickers are the backend's alone.
    ranking::EchoRankingState(context, copy);
    battle_pass::EchoState(context, copy);
    context.Save(player);
    // The levels it brought let the stars held for them count.
    if (copy.currentLevel > before.currentLevel) {
        ranking::AddTournamentStars(context, 0);
        guild::CountHeldStars(context);
    }
    ranking::Enter(context, player);
    NoteApplied(context, request, isBlankRecord);

    answer.goldDelta = request.goldDelta;
    answer.infiniteLifeTimestampDelta = request.infiniteLifeTimestampDelta;
    answer.powerUpsDelta = request.powerUpsDelta;
    answer.userData = std::move(copy);
    return ReturnCodes::OK;
}

}  // namespace

void ForgetAppliedSyncs(RequestContext& context) {
    context.database.Execute("DELETE FROM applied_syncs WHERE user_id = ?", {context.userId});
}

void AddSyncRoutes(Router& router) {
    router.AddTables(Tables);
    router.Add(endpoints::UpdateUserData, UpdateUserData);
}

}  // namespace tandix::backend
