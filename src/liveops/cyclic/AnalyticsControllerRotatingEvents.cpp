// The analytics controller's reports of the streak, item-collect and saga-map events: their levels and milestone
// rewards. They read the events' own records, so they are kept with the events.

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsSources.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "core/Shorthands.h"
#include "liveops/item_collect/ItemCollectEventsModelDTO.h"
#include "liveops/saga_map/SagaMapEventsModelDTO.h"
#include "platform/runtime/Text.h"
#include "player/network/wire/CyclicEventProgress.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

using Mission = WexaAnalytics::Mission;

// The mission type of every saga-map level report; the other two events get theirs from the
// caller.
constexpr const char* SagaMapType = "saga_map";

// How a level ended. It travels as an optional, so a report carries both the time left and the
// score or neither of them.
struct LevelResult {
    int timeLeft;
    int score;
};

/// A sync may install a list that lacks some boosters.
int Balance(PowerUpTypes type) {
    const std::vector<PowerUpDTO>& boosters = Player().GetPowerUpList();
    const auto entry = std::ranges::find(boosters, type, &PowerUpDTO::powerUpType);
    // A booster without an entry is reported as a balance of 0.
    return entry == boosters.end() ? 0 : entry->powerUpAmount;
}

std::int64_t LivesInInventory() {
    // Lives are spread over several inventory entries, so the balance is the sum of their counts;
    // an empty inventory gives 0.
    std::int64_t lives = 0;
    for (const LifeDTO& entry : Player().GetLifeInventory()) lives += entry.lifeCount;
    return lives;
}

/// What the level reports of all three events share.
AnalyticsData LevelData(const CyclicEventProgressDTOBase& used, std::optional<int> timeLeft) {
    // Balances come from the player's record at the moment of the report, while the used counts
    // come from `used` and cover the current milestone only. The key names are what the reports
    // are read by, so renaming one changes the data sent.
    AnalyticsData data{{"difficultyTier", Player().GetUserDifficultyTier()},
                       {"lifeBalance", LivesInInventory()},
                       {"ufoStreak", static_cast<int>(Player().GetCrownRushTier())},
                       {"magnetBalance", Balance(PowerUpTypes::Magnet)},
                       {"timerBalance", Balance(PowerUpTypes::ExtraTime)},
                       {"magnet", used.magnetsUsedForCurrentMilestone},
                       {"timer", used.timersUsedForCurrentMilestone},
                       {"hintBalance", Balance(PowerUpTypes::Hint)},
                       {"freezeBalance", Balance(PowerUpTypes::FreezeTime)},
                       {"hintUsed", used.hintsUsedForCurrentMilestone},
                       {"freezeUsed", used.freezesUsedForCurrentMilestone}};
    // Left out altogether when there is no value, so a level that ended with 0 seconds left can be
    // told from one that has just started.
    if (timeLeft) data.Set("timeLeft", *timeLeft);
    data.Set("continue", used.continuesUsedForCurrentMilestone);
    return data;
}

/// For the streak and item-collect events; a level that has only started has no result.
AnalyticsData ProgressData(const CyclicEventProgressDTOBase* progress, std::optional<LevelResult> result) {
    // Without a progress record, a default-constructed one stands in, so the report still goes out
    // with the same keys.
    AnalyticsData data = LevelData(progress ? *progress : CyclicEventProgressDTOBase(),
                                   result ? std::optional(result->timeLeft) : std::nullopt);
    data.Set("inTeam", Sources().isInTeam());
    if (result) data.Set("score", result->score);
    return data;
}

AnalyticsData StreakData(std::optional<LevelResult> result = {}) {
    // The progress is looked up at each report, so the used counts are those in the record at that
    // moment. Whoever resets them for the next milestone must do so after reporting the level.
    return ProgressData(Player().GetUserStreakEventProgress(), result);
}

AnalyticsData ItemCollectData(std::optional<LevelResult> result = {}) {
    return ProgressData(Player().GetUserItemCollectEventProgress(), result);
}

/// A saga-map level takes no boosters.
AnalyticsData SagaMapData(int timeLeft) {
    // The empty braces pass a default record, so the hint, freeze and continue counts are not read
    // from the player's saga-map progress either. Time left is a plain int here, so even the start
    // report has it. Team membership and score are added in `ProgressData` and therefore do not
    // appear.
    return LevelData({}, timeLeft).Set("magnet", "N").Set("timer", "N");
}

Mission EventLevel(const std::string& type, const std::string& name, int level, int attempt) {
    // The level number goes out as text in `id`: level 12 becomes "12".
    return {.type = type, .name = name, .id = std::to_string(level), .attempt = attempt};
}

// `boosterType` is the category that the hint, freeze, magnet and extra-time items are reported
// under. The callers choose it: "powerup" for streak milestones and for unclaimed ones, "booster"
// for single item-collect and saga-map milestones.
void AddMilestoneItems(Product& product, const EventMilestone& milestone, const char* boosterType) {
    product.AddItemIfAny("gold", "currency", milestone.coinReward);
    product.AddItemIfAny("infinite_life", "life", milestone.infiniteLifeReward);
    product.AddItemIfAny("hint", boosterType, milestone.hintReward);
    product.AddItemIfAny("freeze", boosterType, milestone.freezeReward);
    product.AddItemIfAny("magnet", boosterType, milestone.magnetReward);
    product.AddItemIfAny("extra_time", boosterType, milestone.timeReward);
    product.AddItemIfAny("ad_block", "ad_block", milestone.adBlockReward);
    product.AddItemIfAny("skip_it", "skip_it", milestone.skipItReward);
    // A milestone with a `rewardId` adds that one item, under its own id and with a count of 1.
    if (!milestone.rewardId.empty()) product.AddItem(milestone.rewardId, "stickerId", 1);
}

void ReportMilestone(const std::string& namePrefix, const EventMilestone& milestone, const char* boosterType,
                     const AnalyticsData& data) {
    Product product;
    AddMilestoneItems(product, milestone, boosterType);
    // The milestone's number completes the name, so the prefix must end with its underscore:
    // "saga_map_milestone_" and number 3 give "saga_map_milestone_3".
    WexaAnalytics::ItemCollected(Reward(namePrefix + std::to_string(milestone.number), product), data);
}

AnalyticsData CollectionData(const EventMilestone& milestone, int items, int runningTotal) {
    // `items` is what the milestone asks for, and `runningTotal` is what the player has gathered
    // in the event so far.
    return {{"tier", milestone.number}, {"items_collected", items}, {"running_total_items_collected", runningTotal}};
}

void ReportUnclaimed(const std::string& name, const std::vector<EventMilestone>& milestones) {
    // With nothing unclaimed, no report is sent.
    if (milestones.empty()) return;
    Product product;
    std::vector<std::string> tiers;
    for (const EventMilestone& milestone : milestones) {
        // All the milestones go into one product and one report, and their numbers are listed
        // beside it: milestones 2, 3 and 5 give the tiers "2, 3, 5".
        AddMilestoneItems(product, milestone, "powerup");
        tiers.push_back(std::to_string(milestone.number));
    }
    WexaAnalytics::ItemCollected(Reward(name, product), {{"tiers", text::Join(tiers, ", ")}});
}

}  // namespace

void AnalyticsController::StreakLevelStart(Text missionType, Text missionName, int levelNum, int attemptNum) {
    // No result is passed, so the data holds neither time left nor score.
    WexaAnalytics::MissionStarted(EventLevel(missionType, missionName, levelNum, attemptNum), StreakData());
}

void AnalyticsController::StreakLevelFail(Text missionType, Text missionName, int levelNum, int attemptNum,
                                          int timeLeft, int score) {
    // The score goes out twice, as the mission's own score and under "score" in the data.
    WexaAnalytics::MissionFailed(EventLevel(missionType, missionName, levelNum, attemptNum), score,
                                 StreakData(LevelResult{timeLeft, score}));
}

void AnalyticsController::StreakLevelComplete(Text missionType, Text missionName, int levelNum, int attemptNum,
                                              const EventMilestone& milestone, int timeLeft, int score) {
    WexaAnalytics::MissionCompleted(EventLevel(missionType, missionName, levelNum, attemptNum), score,
                                    StreakData(LevelResult{timeLeft, score}),
                                    Reward("space_flight_milestone", milestone.GetRewardProducts()));
}

void AnalyticsController::StreakLevelAbandoned(Text missionType, Text missionName, int levelNum, int attemptNum,
                                               int timeLeft, int score) {
    WexaAnalytics::MissionAbandoned(EventLevel(missionType, missionName, levelNum, attemptNum), score,
                                    StreakData(LevelResult{timeLeft, score}));
}

void AnalyticsController::StreakItemCollected(const EventMilestone& milestone) {
    // The streak event collects no items, so the tier is its only extra value.
    ReportMilestone("space_event_milestone_", milestone, "powerup", {{"tier", milestone.number}});
}

void AnalyticsController::StreakItemsCollected(const std::vector<EventMilestone>& milestones) {
    ReportUnclaimed("space_event_milestone_unclaimed", milestones);
}

void AnalyticsController::ItemCollectEventLevelStart(Text missionType, Text missionName, int levelNum, int attemptNum) {
    WexaAnalytics::MissionStarted(EventLevel(missionType, missionName, levelNum, attemptNum), ItemCollectData());
}

void AnalyticsController::ItemCollectEventLevelFail(Text missionType, Text missionName, int levelNum, int attemptNum,
                                                    int timeLeft, int score) {
    WexaAnalytics::MissionFailed(EventLevel(missionType, missionName, levelNum, attemptNum), score,
                                 ItemCollectData(LevelResult{timeLeft, score}));
}

void AnalyticsController::ItemCollectEventLevelComplete(Text missionType, Text missionName, int levelNum,
                                                        int attemptNum, const EventMilestone& milestone, int timeLeft,
                                                        int score) {
    // Differs from the streak report in the progress record it reads and in the reward's name.
    WexaAnalytics::MissionCompleted(EventLevel(missionType, missionName, levelNum, attemptNum), score,
                                    ItemCollectData(LevelResult{timeLeft, score}),
                                    Reward("road_trip_milestone", milestone.GetRewardProducts()));
}

void AnalyticsController::ItemCollectEventLevelAbandoned(Text missionType, Text missionName, int levelNum,
                                                         int attemptNum, int timeLeft, int score) {
    WexaAnalytics::MissionAbandoned(EventLevel(missionType, missionName, levelNum, attemptNum), score,
                                    ItemCollectData(LevelResult{timeLeft, score}));
}

// Takes the item-collect milestone type rather than the base, because the required amount is a
// field the shared reporting code does not read.
void AnalyticsController::ItemCollectEventRewardItemCollected(const ItemCollectEventMilestone& milestone) {
    const ItemCollectEventProgressDTO* progress = Player().GetUserItemCollectEventProgress();
    // The running total falls back to 0 when the player has no progress record for this event.
    const int total = progress ? progress->runningTotalItemsCollected : 0;
    ReportMilestone("road_trip_milestone_", milestone, "booster",
                    CollectionData(milestone, milestone.collectionRequiredToReach, total));
}

void AnalyticsController::ItemCollectEventRewardItemsCollected(const std::vector<EventMilestone>& milestones) {
    // Only the base part of each milestone is at hand here, so the report has the tiers but no
    // collection amounts.
    ReportUnclaimed("item_collect_event_milestone_unclaimed", milestones);
}

void AnalyticsController::SagaMapEventLevelStarted(Text missionName, int level, int attempts, int timeLeft) {
    WexaAnalytics::MissionStarted(EventLevel(SagaMapType, missionName, level, attempts), SagaMapData(timeLeft));
}

void AnalyticsController::SagaMapEventLevelFailed(Text missionName, int level, int attempts, int timeLeft) {
    // Saga-map levels come without a score, so the time left fills the score's place as well as
    // "timeLeft": with 42 seconds left, both are 42. The completed and abandoned reports do the
    // same.
    WexaAnalytics::MissionFailed(EventLevel(SagaMapType, missionName, level, attempts), timeLeft,
                                 SagaMapData(timeLeft));
}

void AnalyticsController::SagaMapEventLevelCompleted(Text missionName, int level, int attempts, int timeLeft,
                                                     const EventMilestone& milestone) {
    // The goods come from the milestone itself, while the data still shows the balances in the
    // player's record at the time of the call.
    WexaAnalytics::MissionCompleted(EventLevel(SagaMapType, missionName, level, attempts), timeLeft,
                                    SagaMapData(timeLeft),
                                    Reward("field_day_milestone", milestone.GetRewardProducts()));
}

void AnalyticsController::SagaMapEventLevelAbandoned(Text missionName, int level, int attempts, int timeLeft) {
    WexaAnalytics::MissionAbandoned(EventLevel(SagaMapType, missionName, level, attempts), timeLeft,
                                    SagaMapData(timeLeft));
}

void AnalyticsController::SagaMapEventRewardItemCollected(const SagaMapEventMilestone& milestone) {
    const SagaMapEventProgressDTO* progress = Player().GetSagaMapProgress();
    const int total = progress ? progress->itemsCollectedInTotal : 0;
    // The amount reported as collected is what the milestone requires to attempt its level,
    // whereas the item-collect event reports what it takes to reach the milestone.
    ReportMilestone("saga_map_milestone_", milestone, "booster",
                    CollectionData(milestone, milestone.amountRequiredToAttemptLevel, total));
}

void AnalyticsController::SagaMapEventRewardItemsCollected(const std::vector<EventMilestone>& milestones) {
    // Shares its form with the other two events' unclaimed reports; only the name tells them
    // apart.
    ReportUnclaimed("saga_map_event_milestone_unclaimed", milestones);
}

}  // namespace tandix
