/*
 * Runs a timed event from the fetched remote configuration to its last payout. LoadEvent copies
 * the run's record and looks up the matching content, and CheckAvailability then turns clock,
 * player level and open rewards into a start or an end, raising the events that listeners follow.
 * OnUpdate repeats that check when a stored timestamp passes or the unlock level is reached, while
 * a one-second timer reports the time left and resets the daily booster count. Scores,
 * multipliers, booster steps and offers are worked out on demand from the record and the player's
 * stored progress. Changes to that progress mostly go through ChangeProgress, so a pointer from
 * Progress() should be fetched again after a change.
 */
#include "liveops/seasonal/SeasonalEventController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "economy/purchase/PurchaseController.h"
#include "liveops/seasonal/SeasonalEventMenuPopupArgs.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Saturating.h"
#include "platform/runtime/Time.h"
#include "platform/storage/Prefs.h"
#include "player/network/wire/ProductCatalogue.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// The position in this table is the tier: matchMultiplierTier is used as an index, and each
// purchase moves it one row on. Reordering rows therefore changes what players with a stored tier
// are offered next.
constexpr SeasonalEventIAPBundleDTO BundleOffers[] = {
    {ProductTypes::SeasonalEvent1, 200, 1, 60},     {ProductTypes::SeasonalEvent2, 500, 3, 120},
    {ProductTypes::SeasonalEvent3, 1000, 6, 240},   {ProductTypes::SeasonalEvent4, 1500, 9, 480},
    {ProductTypes::SeasonalEvent5, 2500, 15, 960},  {ProductTypes::SeasonalEvent6, 6000, 35, 2880},
    {ProductTypes::SeasonalEvent7, 9800, 75, 4320},
};
constexpr int BundleRows = static_cast<int>(std::size(BundleOffers));
constexpr int OfferPopupPause = 360 * 60;  // seconds between two showings of the offer by itself
constexpr int SecondsPerHour = 3600;
/// A scaled requirement never falls to 0, which every reader takes for "every tier passed".
constexpr int LeastScaledRequirement = 10;

// Getters that return references fall back to these two lists, which need static storage because a
// local empty vector would leave the caller with a dangling reference.
const std::vector<SeasonalEventReward> NoRewards;
const std::vector<SELeaderboardTier> NoTiers;

// The difference is taken in 64 bits, so two distant int timestamps cannot overflow. Part hours
// are dropped: from 0 to 5400 gives 1.
int WholeHours(int from, int to) {
    return static_cast<int>((std::int64_t{to} - from) / SecondsPerHour);
}

}  // namespace

SeasonalEventController::SeasonalEventController() {
    _defaultStyle = {.StyleID = EventTextStyle::General, .TextMat = "#3B1A6B", .MainColor = "#FFFFFF"};
}

// Life cycle

void SeasonalEventController::OnStart() {
    // The content list is loaded just while it is empty, because _currentEventConfig points into
    // it and records may also have been added through AddInSeasonalEventConfigs.
    if (_seasonalEventConfigs.empty()) _seasonalEventConfigs = SeasonalEventConfig::LoadAll();
    _currentEventDTO.reset();
    _currentEventConfig = nullptr;
    // Zero means that no check is scheduled; OnUpdate ignores a timestamp that is not above 0.
    _checkEventStartTimeStamp = _checkEventEndTimeStamp = 0;
    _isEventActive = false;
    ConfigController& config = *Controllers().ConfigController;
    if (config.IsRemoteConfigFetched) return LoadEvent();
    // The handler has to remove its own subscription, but Add returns that only after the lambda
    // has been built. The shared holder is captured first and filled afterwards, so the handler
    // finds the value when it runs.
    const auto subscription = std::make_shared<Subscription>();
    *subscription = config.OnRemoteConfigFetched.Add(this, [this, subscription] {
        Controllers().ConfigController->OnRemoteConfigFetched.Remove(*subscription);
        LoadEvent();
    });
}

void SeasonalEventController::LoadEvent() {
    // The flag is set and tested in one step, so the first call does the loading and later ones
    // return at once.
    if (std::exchange(_isLoaded, true)) return;
    const std::shared_ptr<SeasonalEventDTO>& record = Controllers().ConfigController->SeasonalEventConfig;
    if (record && !record->eventID.empty()) {
        // A copy is kept, so the run's dates and numbers stay fixed here whatever later happens to
        // the controller's record. If its content is unknown, the record stays but
        // _currentEventConfig is null, and IsEventActive answers false.
        _currentEventDTO = *record;
        _currentEventConfig = FindConfig(record->eventConfigID);
        if (!_currentEventConfig)
            _logController.Log(fmt::format("No seasonal content is called {}", record->eventConfigID));
    }
    CheckAvailability();
    // This has to follow CheckAvailability, which may start fresh progress for a new run. The held
    // points are then compared with the run that is current now, and not added to progress about
    // to be replaced.
    BookHeldLevelPoints();
}

void SeasonalEventController::BookHeldLevelPoints() {
    const std::string note = Prefs::GetString(UnbookedPointsKey);
    if (note.empty()) return;
    // The last bar is the separator, so an event id may itself contain one: "spring|3|250" splits
    // into the id "spring|3" and 250 points. If the number is missing, unreadable or too large,
    // points stays 0 and the note is dropped below.
    const std::size_t bar = note.rfind('|');
    const SeasonalEventProgressDTO* progress = Progress();
    int points = 0;
    if (bar != std::string::npos) std::from_chars(note.data() + bar + 1, note.data() + note.size(), points);
    // Points of a run that has since been replaced belong to no progress.
    if (points > 0 && progress && note.compare(0, bar, progress->eventID) == 0) return BookLevelPoints(points);
    // Reached for a malformed note, for points of 0 or less and for another run's id. Without the
    // deletion the same useless note would be read again at each start.
    Prefs::DeleteKey(UnbookedPointsKey);
}

void SeasonalEventController::OnUpdate() {
    if (!_currentEventDTO) return;
    const int now = ServerNow();
    if (_checkEventStartTimeStamp > 0 && _checkEventStartTimeStamp < now) CheckAvailability();
    if (_checkEventEndTimeStamp > 0 && _checkEventEndTimeStamp < now) CheckAvailability();
    // The availability check stores the level it saw in _lastCheckedUserLevel, so after the unlock
    // this condition turns false and the check is not repeated every frame.
    if (_lastCheckedUserLevel < GetUnlockLevel() && UserLevel() >= GetUnlockLevel()) CheckAvailability();
}

void SeasonalEventController::CheckAvailability() {
    const int now = ServerNow();
    if (IsEventActive()) {
        const SeasonalEventDTO& record = *Record();
        const SeasonalEventProgressDTO* progress = Progress();
        // Progress of another run can be replaced here without losing a prize: IsEventActive stays
        // false while that run's leaderboard reward is open, so this branch is reached after the
        // claim or when there was nothing to claim.
        if (!progress || progress->eventID != record.eventID) {
            SeasonalEventProgressDTO fresh;
            fresh.eventID = record.eventID;
            fresh.eventConfigID = record.eventConfigID;
            fresh.matchMultiplierTier = FirstMultiplierTier();
            Player().SetSeasonalEventProgressDTO(fresh);
            Controllers().AnalyticsController->EventMissionStarted(record.eventID);
        }
        const bool wholeRun =
            Controllers().ConfigController->SeasonalEventLeaderboardConfig &&
            Controllers().ConfigController->SeasonalEventLeaderboardConfig->enableProgressiveTierAlgorithm;
        // With the progressive tier algorithm the full length of the run is stored, otherwise the
        // hours elapsed so far. For a 72-hour run that began five and a half hours ago that is 72
        // or 5.
        const int hours =
            WholeHours(record.startTimestamp, wholeRun ? record.endTimestamp : std::min(now, record.endTimestamp));
        // Progress is fetched again because the pointer above may predate the fresh record. The
        // comparison avoids a store on checks where the hour count has not moved.
        if (Progress()->eventDurationHours != hours) {
            ChangeProgress([hours](SeasonalEventProgressDTO& p) { p.eventDurationHours = hours; });
        }
        _checkEventStartTimeStamp = 0;
        _checkEventEndTimeStamp = record.endTimestamp;
        // CheckAvailability may run many times during a run. This flag limits OnEventStart and
        // OnEventEnd to the actual changes of state, while OnAvailabilityUpdated is raised on each
        // check.
        if (!_isEventActive) {
            _isEventActive = true;
            if (!_timer.IsRunning()) _timer = Run(Timer());
            OnEventStart.Raise();
        }
    } else {
        // The start is scheduled again just when it still lies ahead. A run that has begun but is
        // locked or held back by an open reward needs no timestamp: OnUpdate watches the level,
        // and OnLeaderboardRewardsClaimed calls the check itself.
        _checkEventStartTimeStamp = _checkEventEndTimeStamp = 0;
        if (_currentEventConfig && Record() && SaturatingSubtract(Record()->startTimestamp, now) > 0)
            _checkEventStartTimeStamp = Record()->startTimestamp;
        if (_isEventActive) {
            _isEventActive = false;
            _timer.Stop();
            OnEventEnd.Raise();
        }
    }
    OnAvailabilityUpdated.Raise();
}

Task SeasonalEventController::Timer() {
    co_await EveryRealSecond([this] {
        const int remaining = GetRemainingTimestampToEventFinish();
        OnUpdateTimers.Raise(remaining);
        const TimeController& clock = *Controllers().TimeController;
        const int today = TimeController::DateTimeToTimeStamp(clock.GetServerLocalDateTime().Date());
        // The day comes from the server's local date, cut to midnight. Since the test is "earlier
        // than today", a clock that moves back a day does not hand out a second reset.
        if (const SeasonalEventProgressDTO* progress = Progress(); progress && progress->currentBoosterDate < today) {
            ChangeProgress([today](SeasonalEventProgressDTO& p) {
                p.currentBoosterDate = today;
                p.rvBoosterActivations = 0;
            });
            OnBoosterReset.Raise();
        }
        // Returning false ends the loop. The last tick has then already reported 0 to the
        // listeners, and the handle is cleared so that IsRunning no longer refers to a finished
        // task.
        return remaining > 0;
    });
    _timer = {};
}

// The progress

const SeasonalEventProgressDTO* SeasonalEventController::Progress() const {
    UserController* player = Controllers().UserController;
    return player ? player->GetSeasonalEventProgress() : nullptr;
}

// Copies the progress, lets the callback edit the copy and hands it to the player record, so a
// change to several fields is stored as one. It is const because queries such as IsRVBoosterActive
// also have to store a correction. Without progress the callback is not run.
template <class Change>
void SeasonalEventController::ChangeProgress(Change change) const {
    const SeasonalEventProgressDTO* current = Progress();
    if (!current) return;
    SeasonalEventProgressDTO changed = *current;
    change(changed);
    Player().SetSeasonalEventProgressDTO(std::move(changed));
}

bool SeasonalEventController::IsSpender() const {
    return Player().GetSpenderSegment() != SpenderSegment::NonSpender;
}

// Picks the first row of BundleOffers for a new run: 0 for a player who never paid, 1 for a payer
// with up to seven purchased incremental offer types, 2 from eight on. A payer with eight starts
// at SeasonalEvent3.
int SeasonalEventController::FirstMultiplierTier() const {
    const UserController& player = Player();
    if (!player.GetIsPayer()) return 0;
    return player.GetPurchasedIncrementalOfferTypes().size() <= 7 ? 1 : 2;
}

// Availability and identity

bool SeasonalEventController::IsEventActive() const {
    if (!Controllers().UserController) return false;
    // Stored before the early returns, so OnUpdate has a current level to compare with even when
    // the event is refused for another reason.
    _lastCheckedUserLevel = UserLevel();
    if (!_currentEventConfig || !_currentEventDTO) return false;
    if (_lastCheckedUserLevel < GetUnlockLevel() || HasEventLeaderboardRewards()) return false;
    const int now = ServerNow();
    // Both ends are exclusive: with a start of 1000 and an end of 2000 the run is active from 1001
    // to 1999.
    return _currentEventDTO->startTimestamp < now && now < _currentEventDTO->endTimestamp;
}

SeasonalEventType SeasonalEventController::GetEventType() const {
    return _currentEventConfig ? _currentEventConfig->EventType : SeasonalEventType::Holiday;
}

int SeasonalEventController::GetUnlockLevel() const {
    // Without a record the unlock level is the largest int, which no ordinary level reaches. The
    // start and end getters below follow the same idea with the largest and the smallest int, so a
    // test for lying between them fails.
    return Record() ? Record()->unlockLevel : std::numeric_limits<int>::max();
}

std::string SeasonalEventController::GetCurrentEventID() const {
    return IsEventActive() ? _currentEventDTO->eventID : std::string();
}

int SeasonalEventController::GetEventStartTimestamp() const {
    return Record() ? Record()->startTimestamp : std::numeric_limits<int>::max();
}

int SeasonalEventController::GetEventEndTimestamp() const {
    return Record() ? Record()->endTimestamp : std::numeric_limits<int>::min();
}

int SeasonalEventController::GetRemainingTimestampToEventFinish() const {
    // 0 covers missing content, a run that has not begun and one that is over; Timer takes it as
    // the signal to stop.
    if (!_currentEventConfig || !Record()) return 0;
    const int now = ServerNow();
    if (now < Record()->startTimestamp) return 0;
    return std::max(0, SaturatingSubtract(Record()->endTimestamp, now));
}

bool SeasonalEventController::HasEventLeaderboardRewards() const {
    const SeasonalEventProgressDTO* progress = Progress();
    // An empty eventConfigID means the player has no earlier run to be paid for. Otherwise an
    // unclaimed reward opens at the end of the run if the record still names it, and at once if
    // the record already names another run.
    if (!progress || progress->eventConfigID.empty() || progress->leaderboardRewardsClaimed) return false;
    if (!Record()) return false;
    if (Record()->eventID == progress->eventID) return ServerNow() >= Record()->endTimestamp;
    return true;
}

void SeasonalEventController::OnLeaderboardRewardsClaimed(bool success, int tier) {
    // A failed claim changes nothing, so the reward stays open and can be claimed again.
    if (!success) return;
    ChangeProgress([](SeasonalEventProgressDTO& p) { p.leaderboardRewardsClaimed = true; });
    if (const SeasonalEventProgressDTO* progress = Progress())
        Controllers().AnalyticsController->EventMissionCompleted(progress->eventID, "holiday_event_leaderboard", tier);
    // The open reward was blocking IsEventActive. If the next run is already inside its window, it
    // starts in this call.
    CheckAvailability();
}

// Content

const SeasonalEventConfig* SeasonalEventController::FindConfig(const std::string& eventConfigId) const {
    if (eventConfigId.empty()) return nullptr;
    const auto found = std::ranges::find(_seasonalEventConfigs, eventConfigId, &SeasonalEventConfig::EventConfigID);
    // The result points into _seasonalEventConfigs and becomes invalid when that vector grows;
    // AddInSeasonalEventConfigs looks its pointer up again for this reason.
    return found == _seasonalEventConfigs.end() ? nullptr : &*found;
}

std::string SeasonalEventController::GetEventIcon() const {
    return _currentEventConfig ? _currentEventConfig->IconImage : std::string();
}

std::string SeasonalEventController::GetLockedItemIcon() const {
    return _currentEventConfig ? _currentEventConfig->LockedItemImage : std::string();
}

std::string SeasonalEventController::GetEventBackgroundSprite() const {
    return _currentEventConfig ? _currentEventConfig->EventTimeUpBG : std::string();
}

std::string SeasonalEventController::GetEventTitle() const {
    return _currentEventConfig ? _currentEventConfig->EventTitle : std::string();
}

std::string SeasonalEventController::GetMatchesName() const {
    return _currentEventConfig ? _currentEventConfig->MatchesName : std::string();
}

std::string SeasonalEventController::GetEventConfigId() const {
    return _currentEventConfig ? _currentEventConfig->EventConfigID : std::string();
}

std::vector<PairMatchTags> SeasonalEventController::GetEventTags() const {
    return _currentEventConfig ? _currentEventConfig->EventTags : std::vector<PairMatchTags>();
}

bool SeasonalEventController::ShowFloater() const {
    return Record() && Record()->showFloater;
}

const std::vector<SeasonalEventReward>& SeasonalEventController::GetEventRewards() const {
    return _currentEventConfig ? _currentEventConfig->SeasonalEventRewards : NoRewards;
}

const SeasonalEventReward* SeasonalEventController::GetReward(int index) const {
    const std::vector<SeasonalEventReward>& rewards = GetEventRewards();
    if (index < 0 || index >= static_cast<int>(rewards.size())) return nullptr;
    return &rewards[index];
}

int SeasonalEventController::GetGrandPrizeTier() const {
    return static_cast<int>(GetEventRewards().size());
}

bool SeasonalEventController::IsGrandPrizeClaimed() const {
    const SeasonalEventProgressDTO* progress = Progress();
    // For an empty chain this is -1, and the prize then counts as not claimed.
    const int last = GetGrandPrizeTier() - 1;
    return progress && last >= 0 &&
           std::ranges::find(progress->seasonalEventClaimedRewardIndexes, last) !=
               progress->seasonalEventClaimedRewardIndexes.end();
}

int ScaledTierRequirement(int required, float factor) {
    // Small requirements are kept exactly, since rounding down to tens would wipe them out. A
    // factor of 0 means no scaling, which GetMatchScoreReq also uses when there is no record.
    if (required < 10 || factor == 0) return required;
    // Works in tens and cuts off the rest: 25 points at factor 1.5 are 37.5, so 3 tens and a
    // result of 30. At factor 0.5, 10 points give 0 tens, and the lower limit of 10 applies.
    const float tens = std::trunc(factor * static_cast<float>(required) / 10.0f);
    constexpr int MostTens = std::numeric_limits<int>::max() / 10;
    if (!(tens >= 1)) return LeastScaledRequirement;  // also a negative factor, and NaN
    // The minimum is taken in double because float cannot hold 214748364 exactly; it would round
    // to 214748368, and ten times that overflows int. The largest result is 2147483640.
    return static_cast<int>(std::min<double>(tens, MostTens)) * 10;
}

int SeasonalEventController::GetMatchScoreReq(int index) const {
    const SeasonalEventReward* reward = GetReward(index);
    if (!reward) return 0;
    return ScaledTierRequirement(reward->matchesRequired, Record() ? Record()->requirementMult : 0);
}

bool SeasonalEventController::HasCompletedEventRewards() const {
    const SeasonalEventProgressDTO* progress = Progress();
    // An index past the last tier has no reward, so its requirement is 0, and that is the test for
    // a finished chain. Without progress the first tier is tested.
    return GetMatchScoreReq(progress ? progress->currentRewardIndex : 0) == 0;
}

const std::vector<SELeaderboardTier>& SeasonalEventController::GetLeaderboardTiers() const {
    return _currentEventConfig ? _currentEventConfig->LeaderboardTiers : NoTiers;
}

std::vector<PairMatchItemTypes> SeasonalEventController::GetEventItems() const {
    std::vector<PairMatchItemTypes> kinds;
    if (!IsEventActive()) return kinds;
    // Takes the base type so that a tier and its additional rewards pass through the same test.
    // The search keeps the first occurrence: kinds A, B, A give A, B.
    const auto add = [&kinds](const SeasonalEventRewardBase& reward) {
        if (reward.HasMatchItemReward && std::ranges::find(kinds, reward.EventMatchItem) == kinds.end())
            kinds.push_back(reward.EventMatchItem);
    };
    for (const SeasonalEventReward& tier : GetEventRewards()) {
        add(tier);
        for (const SeasonalEventRewardBase& extra : tier.additionalRewards) add(extra);
    }
    return kinds;
}

void SeasonalEventController::AddInSeasonalEventConfigs(SeasonalEventConfig config) {
    // The first record with an id wins; a later duplicate is ignored.
    if (FindConfig(config.EventConfigID)) return;
    // The id is copied before push_back, because _currentEventConfig may dangle once the vector
    // has grown.
    const std::string current = GetEventConfigId();
    _seasonalEventConfigs.push_back(std::move(config));
    // The list may have moved.
    _currentEventConfig = _currentEventDTO ? FindConfig(_currentEventDTO->eventConfigID) : nullptr;
    // If the run's record leads to no content, the content that was current before the insertion
    // is kept.
    if (!current.empty() && !_currentEventConfig) _currentEventConfig = FindConfig(current);
}

// Styling

const SEUIStyleConfig* SeasonalEventController::GetUIConfig(const std::string& id, bool useLastConfig) const {
    const SeasonalEventConfig* config = _currentEventConfig;
    // The run the player last took part in, even when the content it names is gone: then there is no look.
    if (const SeasonalEventProgressDTO* progress = Progress(); useLastConfig && progress)
        config = FindConfig(progress->eventConfigID);
    if (!config) return nullptr;
    const auto found = std::ranges::find(config->PrefabUIConfigs, id, &SEPrefabUIConfig::PrefabID);
    return found == config->PrefabUIConfigs.end() ? nullptr : &found->UIConfig;
}

SETextStyle SeasonalEventController::GetTextStyle(EventTextStyle id) const {
    if (!_currentEventConfig) return _defaultStyle;
    const auto& styles = _currentEventConfig->PrefabTextStyles;
    const auto found = std::ranges::find(styles, id, &SETextStyle::StyleID);
    return found == styles.end() ? _defaultStyle : *found;
}

std::string SeasonalEventController::GetSEVFXPrefab(SEVfxType id) const {
    if (!_currentEventConfig) return {};
    const auto& effects = _currentEventConfig->SEVfxStyles;
    const auto found = std::ranges::find(effects, id, &SEVfxStyle::VfxID);
    return found == effects.end() ? std::string() : found->VfxPrefab;
}

const std::vector<SEFrameStyle>* SeasonalEventController::GetRVPromoImageSwappablesList() const {
    const SeasonalEventConfig* config = FindConfig(GetEventConfigId());
    if (!config) return nullptr;
    const auto found = std::ranges::find(config->PrefabUIConfigs, "RVPromo", &SEPrefabUIConfig::PrefabID);
    // An empty list is reported as null, so callers have one case to test.
    if (found == config->PrefabUIConfigs.end() || found->UIConfig.imageSwappables.empty()) return nullptr;
    return &found->UIConfig.imageSwappables;
}

std::string SeasonalEventController::GetStyleSprite(const std::string& iconName) const {
    const std::vector<SEFrameStyle>* list = GetRVPromoImageSwappablesList();
    if (!list) return {};
    // Searched from the back, so the last entry wins when several share a StyleID. A loaded sprite
    // is preferred to the frame's own one.
    for (auto style = list->rbegin(); style != list->rend(); ++style) {
        if (style->StyleID == iconName) return style->LoadedSprite.empty() ? style->FrameSprite : style->LoadedSprite;
    }
    return {};
}

// Score

int SeasonalEventController::GetBaseMatchScore() const {
    return Record() ? Record()->baseScore : 1;
}

float SeasonalEventController::GetTotalMatchMultiplier() const {
    if (!Record()) return 1;
    // A multiplier that is not running counts as 0 here, not 1, because the two are added. With 2
    // from the purchase and 1.5 from the booster the total is 3.5; with the booster alone it is
    // 1.5, and with neither the minimum of 1 applies.
    const float iap = IsIAPMultiplierPurchased() ? Record()->iapMult : 0;
    const float booster = IsRVBoosterActive() ? GetCurrentRVBoosterMult() : 0;
    const float total = iap + booster;
    return total > 1 ? total : 1;
}

int SeasonalEventController::GetMatchScore() const {
    if (!Record()) return 1;
    const float points = static_cast<float>(Record()->baseScore) * GetTotalMatchMultiplier();
    // Converting an infinite or NaN float to int is undefined, so positive infinity becomes the
    // largest int and the other cases 0. Finite values are limited to two billion either way
    // before rounding, which keeps them inside int.
    if (!std::isfinite(points)) return points > 0 ? std::numeric_limits<int>::max() : 0;
    return RoundToInt(std::clamp<double>(points, -2e9, 2e9));
}

void SeasonalEventController::IncrementLeaderboardScore(int amount) {
    ChangeProgress(
        [amount](SeasonalEventProgressDTO& p) { p.leaderboardScore = SaturatingAdd(p.leaderboardScore, amount); });
}

void SeasonalEventController::HoldLevelPoints(int points) {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!progress) return;
    // There is one key, so a new note replaces an earlier one. The event id goes with it to let
    // BookHeldLevelPoints refuse points from another run.
    Prefs::SetString(UnbookedPointsKey, fmt::format("{}|{}", progress->eventID, points));
    Player().SaveNow();  // together with the offer's stamp
}

void SeasonalEventController::BookLevelPoints(int points) {
    if (IsEventActive()) IncrementLeaderboardScore(points);
    Player().IncrementSeasonalEventMatches(points);
    // The note has to go before SaveNow. If it were still stored next to the booked points,
    // BookHeldLevelPoints would add them again at the next start.
    Prefs::DeleteKey(UnbookedPointsKey);
    Player().SaveNow();
}

// IAP multiplier

bool SeasonalEventController::IsIAPMultiplierPurchased() const {
    const SeasonalEventProgressDTO* progress = Progress();
    return progress && progress->matchMultiplierEndTimestamp > 0 && ServerNow() < progress->matchMultiplierEndTimestamp;
}

float SeasonalEventController::GetIAPMultiplier() const {
    return Record() ? Record()->iapMult : 1;
}

int SeasonalEventController::GetRemainingTimestampToIAPMultiplierFinish() const {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!progress || progress->matchMultiplierEndTimestamp <= 0) return 0;
    return std::max(0, SaturatingSubtract(progress->matchMultiplierEndTimestamp, ServerNow()));
}

void SeasonalEventController::OnPurchaseSuccess(ProductTypes type) {
    const SeasonalEventIAPBundleDTO& row = GetSeasonalEventBundleInfo(type);
    const int now = ServerNow();
    ChangeProgress([&row, now](SeasonalEventProgressDTO& p) {
        // MultiplierTime is in minutes and is turned into seconds here.
        const int added = SaturatingAdd(now, row.MultiplierTime * 60);
        const int oldEnd = p.matchMultiplierEndTimestamp;
        // Time still left is added to the new time. At 1000, with an old end of 1600 and a
        // MultiplierTime of 60, added is 4600 and the new end 5200. An expired multiplier gives
        // 4600.
        p.matchMultiplierEndTimestamp = oldEnd > now ? SaturatingAdd(added, oldEnd - now) : added;
        // The stored tier may reach the number of rows, one past the last index.
        // GetSeasonalEventBundleInfo clamps it when reading, so the last row stays on offer.
        p.matchMultiplierTier = std::clamp(p.matchMultiplierTier + 1, 0, BundleRows);
    });
    // Raised after the store, so listeners that ask for the remaining time get the new end.
    OnMatchMultiplierPurchased.Raise();
}

const SeasonalEventIAPBundleDTO& SeasonalEventController::GetSeasonalEventBundleInfo(int tier) const {
    if (tier < 0) {
        const SeasonalEventProgressDTO* progress = Progress();
        tier = progress ? progress->matchMultiplierTier : 0;
    }
    return BundleOffers[std::clamp(tier, 0, BundleRows - 1)];
}

const SeasonalEventIAPBundleDTO& SeasonalEventController::GetSeasonalEventBundleInfo(ProductTypes type) const {
    for (const SeasonalEventIAPBundleDTO& bundle : BundleOffers) {
        if (bundle.ProductType == type) return bundle;
    }
    Log::Error("Wrong product type requested {0}", ToString(type));
    return BundleOffers[0];
}

std::string SeasonalEventController::GetAppropriateSeasonalEventPrice() const {
    const StoreProduct* product = FindStoreProduct(GetSeasonalEventBundleInfo(-1).ProductType);
    return product ? Controllers().PurchaseController->GetProductPriceString(product->GetAppropriateProductId()) : "";
}

bool SeasonalEventController::TryShowIAPMultiplierPopup(bool forceShow) {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!progress) return false;
    const int now = ServerNow();
    // A forced call skips both the test for an open popup and the pause. It still moves the stamp
    // below, so a popup forced at 1000 holds back unforced ones until 22600.
    if (!forceShow && (Popups().IsPopupActive() || now < progress->matchPopupTimestamp)) return false;
    ChangeProgress([now](SeasonalEventProgressDTO& p) { p.matchPopupTimestamp = SaturatingAdd(now, OfferPopupPause); });
    Popups().ShowSeasonalEventIAPOfferPopup();
    return true;
}

int SeasonalEventController::GetMultiplierIapOfferCooldown(bool spender) const {
    // Without a record the cooldown is the largest int, which in practice means no offer.
    if (!Record()) return std::numeric_limits<int>::max();
    return spender ? Record()->spenderIAPOfferCooldown : Record()->nonSpenderIAPOfferCooldown;
}

// Booster

void SeasonalEventController::ActivateRVBooster() {
    const int now = ServerNow();
    const int duration = GetBoosterDuration();
    ChangeProgress([now, duration](SeasonalEventProgressDTO& p) {
        // Extends from the running end or from now, whichever is later. With a duration of 1800 at
        // 1000, an end of 1300 becomes 3100, while an expired booster ends at 2800.
        p.boosterEndTimestamp = SaturatingAdd(std::max(now, p.boosterEndTimestamp), duration);
        p.boosterActivations = SaturatingAdd(p.boosterActivations, 1);
    });
}

bool SeasonalEventController::IsRVBoosterActive() const {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!progress) return false;
    if (progress->boosterEndTimestamp > 0 && ServerNow() < progress->boosterEndTimestamp) return true;
    // This query writes: the first call after the booster has ended sets the step to -1, and the
    // condition prevents further stores. previousBoosterBonusIndex is left alone, because the
    // timeout warning needs to know which step was lost.
    if (progress->boosterBonusIndex != -1)
        ChangeProgress([](SeasonalEventProgressDTO& p) { p.boosterBonusIndex = -1; });
    return false;
}

float SeasonalEventController::GetCurrentRVBoosterMult() const {
    if (!Record() || !IsRVBoosterActive()) return 1;
    const int index = Progress()->boosterBonusIndex;
    const std::vector<BonusMultiplier>& steps = Record()->bonusMultipliers;
    // A step's multiplier replaces the record's boosterMult and is not added to it. An index of
    // -1, or one beyond the record's list, falls back to boosterMult.
    if (index >= 0 && index < static_cast<int>(steps.size())) return steps[index].multiplier;
    return Record()->boosterMult;
}

float SeasonalEventController::GetRVBoosterMult() const {
    return Record() ? Record()->boosterMult : 1;
}

int SeasonalEventController::GetRemainingTimestampToRVBoosterFinish() const {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!progress || progress->boosterEndTimestamp <= 0) return 0;
    return std::max(0, SaturatingSubtract(progress->boosterEndTimestamp, ServerNow()));
}

int SeasonalEventController::GetBoosterDuration() const {
    // The value is in seconds, as ActivateRVBooster adds it to a timestamp; without a record it is
    // half an hour.
    return Record() ? Record()->boosterDuration : 1800;
}

int SeasonalEventController::GetBoosterMaxTime() const {
    return Record() ? Record()->boosterMaxTime : 14400;
}

int SeasonalEventController::GetBoosterRVMaxTime() const {
    return Record() ? Record()->boosterRVMaxTime : 1;
}

int SeasonalEventController::GetBoosterRVLimit() const {
    return Record() ? Record()->boosterRVLimit : 0;
}

int SeasonalEventController::GetBoosterCoinCost() const {
    return Record() ? Record()->boosterCoinCost : 10;
}

bool SeasonalEventController::GetUseRvToStartBoosterBar() const {
    return Record() && Record()->useRV;
}

// Bonus steps

bool SeasonalEventController::HasBonusMultipliers() const {
    return Record() && !Record()->bonusMultipliers.empty();
}

int SeasonalEventController::GetNextBonusMultiplierGoldCost() const {
    if (!HasBonusMultipliers() || !Progress()) return 0;
    const int steps = static_cast<int>(Record()->bonusMultipliers.size());
    const int next = std::max(0, Progress()->boosterBonusIndex + 1);
    // With three steps an index of -1 prices step 0, and an index of 2 has no successor and costs
    // 0. A cost of 0 can thus mean that nothing is left to buy, which IsAtMaxBonusMultiplier tells
    // apart.
    return next < steps ? Record()->bonusMultipliers[next].coinCost : 0;
}

float SeasonalEventController::GetNextBonusMultiplierAmount() const {
    if (!HasBonusMultipliers() || !Progress()) return 0;
    const int steps = static_cast<int>(Record()->bonusMultipliers.size());
    // Unlike the cost, the amount stops at the last step: with three steps and index 2 it is still
    // the multiplier of step 2.
    return Record()->bonusMultipliers[std::clamp(Progress()->boosterBonusIndex + 1, 0, steps - 1)].multiplier;
}

bool SeasonalEventController::IsAtMaxBonusMultiplier() const {
    if (!HasBonusMultipliers() || !Progress()) return false;
    return Progress()->boosterBonusIndex >= static_cast<int>(Record()->bonusMultipliers.size()) - 1;
}

void SeasonalEventController::SetCurrentBonusBoosterIndex(int index) {
    if (!HasBonusMultipliers()) return;
    const int steps = static_cast<int>(Record()->bonusMultipliers.size());
    index = std::clamp(index, -1, steps - 1);
    // Both indexes are set together, and they differ once IsRVBoosterActive drops the current one
    // on expiry. Passing -1 clears the previous step too, which also stops the timeout warning.
    ChangeProgress([index](SeasonalEventProgressDTO& p) { p.boosterBonusIndex = p.previousBoosterBonusIndex = index; });
}

void SeasonalEventController::PurchasedBonusBoosterMultiplier() {
    // Moves one step on; the clamp in SetCurrentBonusBoosterIndex keeps the last step when there
    // is no further one. The coins are not taken here.
    if (const SeasonalEventProgressDTO* progress = Progress())
        SetCurrentBonusBoosterIndex(SaturatingAdd(progress->boosterBonusIndex, 1));
}

int SeasonalEventController::GetPreviousBonusBoosterIndex() const {
    return Progress() ? Progress()->previousBoosterBonusIndex : -1;
}

float SeasonalEventController::GetBonusBoosterMultiplierAtIndex(int index) const {
    if (!HasBonusMultipliers() || index < 0) return 0;
    const int steps = static_cast<int>(Record()->bonusMultipliers.size());
    return Record()->bonusMultipliers[std::min(index, steps - 1)].multiplier;
}

void SeasonalEventController::SaveStartOfLevelBonusMultiplier() {
    // Has to run at the start of each level: the flag set by CheckBonusMultiplierExpired stays
    // true until this resets it, and the step recorded below is what that check compares with.
    _bonusMultiplierExpiredInLevel = false;
    // Kept in memory: it is written with the next store of the progress.
    if (SeasonalEventProgressDTO* progress = Player().GetSeasonalEventProgress())
        progress->levelStartBonusBoosterIndex = progress->boosterBonusIndex;
}

void SeasonalEventController::CheckBonusMultiplierExpired() {
    // The call is needed for more than its answer, since it drops an expired step to -1. A level
    // begun with step 1 then shows a start index of 1 and a current one of -1, which marks the
    // expiry.
    if (IsRVBoosterActive()) return;
    const SeasonalEventProgressDTO* progress = Progress();
    if (progress && progress->levelStartBonusBoosterIndex >= 0 && progress->boosterBonusIndex < 0)
        _bonusMultiplierExpiredInLevel = true;
}

// Without a bonus step ever bought there is nothing to keep: a warning would offer multiplier 0.
bool SeasonalEventController::CanShowBonusBoosterMultiplierTimeoutWarning() const {
    return GetPreviousBonusBoosterIndex() >= 0 && _timeoutWarningFrame != Time::Frame();
}

void SeasonalEventController::ShowBonusBoosterMultiplierTimeoutWarningPopup() {
    if (!CanShowBonusBoosterMultiplierTimeoutWarning()) return;
    // The frame is noted before the popup is requested, so a second panel that calls in the same
    // frame is turned away.
    _timeoutWarningFrame = Time::Frame();
    Popups().ShowSeasonalEventMultiplierTimeoutWarningPopup({.BoosterBonusIndex = GetPreviousBonusBoosterIndex()});
}

// Offers

LevelEndOfferType SeasonalEventController::GetLevelEndOfferType(int eventScore, bool iapBoostActivated,
                                                                bool rvBoostActivated) const {
    const SeasonalEventProgressDTO* progress = Progress();
    if (!Record() || !progress) return LevelEndOfferType::None;
    const SeasonalEventDTO& record = *Record();
    const int now = ServerNow();
    // The addition saturates, so a very long cooldown stays in the future and does not wrap to a
    // negative time that would count as over. This method just reads the stamps; showing an offer
    // has to update them elsewhere.
    const bool iapCooledDown =
        now >= SaturatingAdd(progress->lastEndLevelIAPOfferShow, record.endLevelIAPOfferCooldown);
    const bool iapOk = eventScore >= record.endLevelIAPOfferScoreThreshold && iapCooledDown;
    const bool rvOk = eventScore >= record.endLevelRVOfferScoreThreshold &&
                      now >= SaturatingAdd(progress->lastEndLevelRVOfferShow, record.endLevelRVOfferCooldown);
    using enum LevelEndOfferType;
    // A non-spender is offered RV first and sees IAP only while the RV boost is already active. If
    // RV is cooling down or the score is too low, IAP is not offered in its place.
    if (!IsSpender()) {
        if (!rvBoostActivated) return rvOk ? RV : None;
        if (!iapBoostActivated) return iapOk ? IAP : None;
        return None;
    }
    if (!iapBoostActivated) {
        // For a spender the IAP threshold comes first. With thresholds of 100 for IAP and 20 for
        // RV, a score of 50 gives no offer although RV alone would qualify. RV steps in just when
        // the score is high enough and IAP is cooling down.
        if (eventScore < record.endLevelIAPOfferScoreThreshold) return None;
        if (iapCooledDown) return IAP;
        return !rvBoostActivated && rvOk ? RV : None;
    }
    // With the IAP boost already running, RV is the one offer left, and its own threshold and
    // cooldown decide.
    return !rvBoostActivated && rvOk ? RV : None;
}

void SeasonalEventController::ShowStarterPopup(Action onPopupClose) {
    PopupArgs args;
    args.OnPopupClose = std::move(onPopupClose);
    // The arguments are moved into one of two popups. This branch returns, so the moved-from
    // object is not used again below.
    if (GetEventType() == SeasonalEventType::Color) return Popups().ShowColorSeasonalEventStarterPopup(std::move(args));
    Popups().ShowSeasonalEventStarterPopup(std::move(args));
}

}  // namespace tandix
