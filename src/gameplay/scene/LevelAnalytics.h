#pragma once

#include <string>

namespace tandix {

class AnalyticsData;
class GamePlaySceneController;
struct LevelAttempt;

/// Reports the life of a level, or of a daily challenge, as mission events, and asks the difficulty model about the
/// next level. Made for a single report.
class LevelAnalytics {
public:
    // In the key-value store: the boosters used since the last win.
    static constexpr const char* HintsUsedKey = "hintsUsed";
    static constexpr const char* FreezesUsedKey = "freezeUsed";

    LevelAnalytics(const GamePlaySceneController& scene, LevelAttempt& attempt) : _scene(scene), _attempt(attempt) {}

    void SendLevelStartEvent();
    /// Before the player's level is raised.
    void SendLevelEndEvents();
    void SendLevelAbandonedEvents();
    /// Step 1 is the clock running out, step 2 the last offer to continue.
    void SendLevelOutOfTimeEvents(int step);
    /// After the stars have been handed over.
    void SendLevelFailedEvents();
    /// After the player's level has been raised.
    void AskDifficultyModelAfterWin(int stars) const;

private:
    struct ModelQuestion {
        int level, stars, itemsLeft;
        float matchVelocity;
        const char* endingEvent;
    };

    /// What every event begins with.
    AnalyticsData DescribeLevel();
    /// For the events that end or interrupt an attempt; `extra` goes in after the boosters and the clock.
    AnalyticsData DescribeEnd(const AnalyticsData& extra);
    void SendEndEvent(bool success, int score) const;
    void AskDifficultyModelAfterLoss(const char* endingEvent) const;
    void AskDifficultyModel(const ModelQuestion& question) const;

    bool IsTutorial() const;
    bool IsDaily() const;
    std::string MissionId() const;
    int MissionAttempt() const;

    const GamePlaySceneController& _scene;
    LevelAttempt& _attempt;
};

}  // namespace tandix
