/*
 * Turns the state of the current attempt into mission events and, after an ending, into a question
 * for the difficulty model. Each event starts from a shared payload, gains fields for its kind of
 * ending, and is moved into the analytics controller together with the mission's id and attempt
 * number. Building that payload also copies the stored hint and freeze counts into the attempt,
 * and the model request reads them from there, so an event has to be described before the model is
 * asked. Daily challenges and ordinary levels share these paths but differ in ids, attempt counts
 * and some fields.
 */
#include "gameplay/scene/LevelAnalytics.h"

#include <algorithm>

#include "ads/models/RLDynamicDifficultyModelDTO.h"
#include "analytics/AnalyticsController.h"
#include "analytics/publisher/Product.h"
#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/config/ConfigController.h"
#include "core/config/ObjectAnalyticLevelsDTO.h"
#include "economy/boosters/PowerUpController.h"
#include "economy/lives/LifeController.h"
#include "gameplay/level/DifficultyRules.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/match/PairMatchController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/record/PlayerStatsDTO.h"
#include "player/record/UserController.h"
#include "ranking/pro_pass/ProPassController.h"

namespace tandix {
namespace {

AnalyticsController& Facade() {
    return *Controllers().AnalyticsController;
}

int Balance(PowerUpTypes type) {
    return Controllers().PowerUpController->GetAppropriatePowerUpDataFromType(type).powerUpAmount;
}

// The names from ToString become the JSON keys, so renaming an enum value there also renames it in
// the events. An empty map gives an empty object, not a missing field.
template <class Enum>
json::Value ByName(const std::map<Enum, int>& counts) {
    json::Value object = json::Value::Object();
    for (const auto& [key, count] : counts) object.Set(ToString(key), count);
    return object;
}

void AddProPass(AnalyticsData& data) {
    const ProPassController& proPass = *Controllers().ProPassController;
    data.Set("pro_star_pass", proPass.HasProPass()).Set("pro_star_pass_count", proPass.GetProPassCount());
}

}  // namespace

// Timer and magnet use are read from the attempt, so both must be settled before the start is
// reported.
void LevelAnalytics::SendLevelStartEvent() {
    AnalyticsData data = DescribeLevel();
    data.Set("timer", _attempt.timerUsed).Set("magnet", _attempt.magnetUsed);
    AddProPass(data);
    Facade().MissionStarted(IsTutorial(), IsDaily(), MissionId(), MissionAttempt(), std::move(data));
}

void LevelAnalytics::SendLevelEndEvents() {
    const int stars = _attempt.earnedStarCount;
    AnalyticsData data =
        DescribeEnd({{"continue", _attempt.consecutiveLostCount}, {"objectTags", ByName(_attempt.tagCount)}});
    SendEndEvent(true, stars);
    Product rewards;
    rewards.AddItem("Star", "Star", stars);
    Facade().MissionCompleted(IsTutorial(), IsDaily(), MissionId(), MissionAttempt(), stars, rewards, std::move(data));
    // The stored counts are cleared only after DescribeEnd has copied them into the attempt, so a
    // model request after the win can still report them. The loss paths here leave them in place,
    // so they carry over into the next try.
    Prefs::SetInt(HintsUsedKey, 0);
    Prefs::SetInt(FreezesUsedKey, 0);
}

void LevelAnalytics::SendLevelAbandonedEvents() {
    AnalyticsData data = DescribeEnd({{"continue", _attempt.consecutiveLostCount},
                                      {"propsLeft", _scene.PairMatchController->GetRemainingMatchCount()}});
    Facade().MissionAbandoned(IsTutorial(), IsDaily(), MissionId(), MissionAttempt(), _attempt.earnedStarCount,
                              std::move(data));
    // DescribeEnd above has already refreshed the hint and freeze counts that this request sends.
    AskDifficultyModelAfterLoss("missionAbandoned");
}

void LevelAnalytics::SendLevelOutOfTimeEvents(int step) {
    AnalyticsData data = DescribeEnd({{"propsLeft", _scene.PairMatchController->GetRemainingMatchCount()}});
    // The step is part of the name: step 2 on level 14 gives "Level_14_UI_2", and in a daily
    // challenge "daily_challenge_2".
    const std::string name =
        IsDaily() ? fmt::format("daily_challenge_{}", step) : fmt::format("Level_{}_UI_{}", UserLevel(), step);
    Facade().MissionStep(IsTutorial(), IsDaily(), name, MissionId(), MissionAttempt(), _attempt.earnedStarCount,
                         std::move(data));
    AskDifficultyModelAfterLoss("missionStep");
}

void LevelAnalytics::SendLevelFailedEvents() {
    // By this time the stars have left earnedStarCount, so the count kept from before the handover
    // is reported.
    const int stars = _attempt.previousEarnedStarCount;
    AnalyticsData data = DescribeEnd({{"PropsLeft", _scene.PairMatchController->GetRemainingMatchCount()},
                                      {"continue", _attempt.consecutiveLostCount}});
    SendEndEvent(false, stars);
    Facade().MissionFailed(IsTutorial(), IsDaily(), MissionId(), MissionAttempt(), stars, std::move(data),
                           "out of time");
    AskDifficultyModelAfterLoss("missionFailed");
}

// A daily challenge is identified by its date and sends no score, while the last matched item goes
// along whatever the result. For a level the item is sent only on failure; a win passes an empty
// text.
void LevelAnalytics::SendEndEvent(bool success, int score) const {
    const std::string& lastItem = _scene.PairMatchController->LastMatchItemName;
    if (IsDaily()) {
        Facade().SendChallengeEndEvent(_attempt.challengeDate, success, lastItem);
    } else {
        Facade().SendLevelEndEvent(IsTutorial(), false, UserLevel(), score, 0, success, success ? "" : lastItem);
    }
}

// The payloads

AnalyticsData LevelAnalytics::DescribeLevel() {
    // This write to the attempt is why the method is not const. DescribeEnd and AskDifficultyModel
    // take the counts from the attempt, not from the store.
    _attempt.hintsUsed = Prefs::GetInt(HintsUsedKey);
    _attempt.freezesUsed = Prefs::GetInt(FreezesUsedKey);

    UserController& user = *Controllers().UserController;
    AnalyticsData data;
    if (IsDaily()) {
        data.Set("difficultyTier", Controllers().DailyChallengeController->GetDifficulty(_attempt.challengeDate));
    } else {
        // Worked out from the matches still remaining, so the value depends on when the event is
        // sent. lossTime is the sum of the two times: 30 of booster time and a match time of 45
        // give 75. The saturating sum stops at the int limit instead of overflowing.
        const int matchTime = DifficultyRules::MatchTime(_scene.PairMatchController->GetRemainingMatches());
        data.Set("difficultySystem",
                 json::Value::Object({{"difficultyTier", user.GetUserDifficultyTier()},
                                      {"helperTier", user.GetHelperTier()},
                                      {"boosterTime", _attempt.totalBoosterTime},
                                      {"matchTime", matchTime},
                                      {"lossTime", SaturatingAdd(_attempt.totalBoosterTime, matchTime)}}));
    }
    const Level& level = *_scene.LevelController->CurrentLevel;
    data.Set("propsCount", level.CellCount());
    data.Set("lifeBalance", Controllers().LifeController->GetCurrentLife());
    data.Set("timeGiven", level.LevelTime);
    data.Set("ufoStreak", json::ToValue(user.GetCrownRushTier()));
    data.Set("magnetBalance", Balance(PowerUpTypes::Magnet));
    data.Set("timerBalance", Balance(PowerUpTypes::ExtraTime));
    data.Set("hintBalance", Balance(PowerUpTypes::Hint));
    data.Set("freezeBalance", Balance(PowerUpTypes::FreezeTime));
    return data;
}

// Starts from a fresh DescribeLevel, so balances and remaining matches are those at the moment of
// the ending, not those sent with the start event.
AnalyticsData LevelAnalytics::DescribeEnd(const AnalyticsData& extra) {
    AnalyticsData data = DescribeLevel();
    data.Set("magnet", _attempt.magnetUsed).Set("timer", _attempt.timerUsed);
    data.Set("hintUsed", _attempt.hintsUsed).Set("freezeUsed", _attempt.freezesUsed);
    data.Set("timeLeft", _scene.CurrentCountdownSeconds);
    data.Overlay(extra);
    AddProPass(data);
    const std::vector<int>& studiedLevels = Controllers().ConfigController->ObjectAnalyticsLevels->levels;
    // Per-object match timings are sent only for levels listed in the configuration, and not for
    // daily challenges. With levels 5 and 9 listed, an ending on level 6 goes out without them.
    if (!IsDaily() && std::ranges::count(studiedLevels, UserLevel()) > 0) {
        data.Set("objectMatches", ByName(_attempt.matchTiming));
    }
    return data;
}

bool LevelAnalytics::IsTutorial() const {
    return _scene.LevelController->CurrentLevel->IsTutorialLevel;
}

bool LevelAnalytics::IsDaily() const {
    return _scene.IsDailyChallenge();
}

// Daily challenges use an integer id derived from their date, and levels use the level number;
// either way the id is sent as text.
std::string LevelAnalytics::MissionId() const {
    return std::to_string(IsDaily() ? DailyChallengeController::GetChallengeIntegerID(_attempt.challengeDate)
                                    : UserLevel());
}

int LevelAnalytics::MissionAttempt() const {
    return IsDaily() ? Controllers().DailyChallengeController->GetAttemptsForChallenge(_attempt.challengeDate)
                     : Prefs::GetInt("currentLevelAttempts");
}

// The difficulty model

void LevelAnalytics::AskDifficultyModelAfterWin(int stars) const {
    const int wonLevel = SaturatingSubtract(UserLevel(), 1);
    const float velocity = Controllers().UserController->GetPlayerStats().GetLevelMatchVelocity(wonLevel);
    AskDifficultyModel({wonLevel, stars, 0, velocity, "missionCompleted"});
}

// Daily challenges do not consult the model after a loss, so the callers need no check of their
// own. Stars come from previousEarnedStarCount, and the speed is measured from the attempt's
// calculated start time.
void LevelAnalytics::AskDifficultyModelAfterLoss(const char* endingEvent) const {
    if (IsDaily()) return;
    const int itemsLeft = SaturatingSubtract(_scene.LevelController->CurrentLevel->CellCount(), _attempt.matchesMade);
    AskDifficultyModel({UserLevel(), _attempt.previousEarnedStarCount, itemsLeft,
                        _attempt.MatchesPerSecond(_attempt.calculatedStartTime), endingEvent});
}

// Does nothing when the configuration switches the model off. Otherwise it describes the level
// after the one in question, so for level 12 it sends the cell count and time of level 13.
void LevelAnalytics::AskDifficultyModel(const ModelQuestion& question) const {
    if (!Controllers().ConfigController->RLDynamicDifficultyModelConfig->useModel) return;
    const int nextLevelId = SaturatingAdd(question.level, 1);
    // With no level found for that id, a default LevelData stands in, so the configured design
    // data still has an object to work on.
    LevelData next = _scene.LevelController->GetLevelForLevelId(nextLevelId).value_or(LevelData());
    LevelController::UseConfigLevelDesignDataForLevel(nextLevelId, next);

    UserController& user = *Controllers().UserController;
    // The time sent is the next level's time adjusted for the player's current difficulty tier,
    // not the raw design value.
    const int nextTime =
        GamePlaySceneController::GetDifficultyAdjustedTime(next.LevelTime, user.GetUserDifficultyTier());
    user.MakeRLDynamicDifficultyRequest(question.level, question.stars, user.GetLevelAttempts(false),
                                        _scene.CurrentCountdownSeconds, question.itemsLeft, next.CellCount(), nextTime,
                                        question.matchVelocity, question.endingEvent, _attempt.timerUsed,
                                        _attempt.freezesUsed, _attempt.magnetUsed, _attempt.hintsUsed);
}

}  // namespace tandix
