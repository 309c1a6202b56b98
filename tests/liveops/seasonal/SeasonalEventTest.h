#pragma once

#include "core/Shorthands.h"
#include "liveops/seasonal/SELeaderboardController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "player/network/wire/SeasonalEventProgressDTO.h"
#include "support/SignedInTest.h"

namespace tandix {

/// The game with a seasonal run of the shipped "holiday_lights" content that began 100 s before the test's clock
/// and lasts a week. `run` is the remote record; change it before the game starts.
class SeasonalEventTest : public SignedInTest {
protected:
    static constexpr int Week = 604800;

    SeasonalEventTest();
    /// Starts the game on `run`, at level 6 on the menu's main page.
    void Start();
    /// Starts a Color run whose every tier needs 10 points and whose level end offers nothing, wins a level and waits
    /// for the level-end popup that books the points.
    void WinALevelOfTenPointTiers();
    /// Wins a level, up to the seasonal popup that books its points.
    void WinALevel();
    /// Opens the menu afresh, as a player coming back to it would, and lets the arrival's other popups go until the
    /// run's starter shows. `Start` has the starter shown already.
    void ArriveAtTheStarter();
    static SeasonalEventController& Event() { return *Controllers().SeasonalEventController; }
    static SELeaderboardController& Leaderboard() { return *Controllers().SELeaderboardController; }
    static const SeasonalEventProgressDTO& Progress() { return *Player().GetSeasonalEventProgress(); }
    static void ChangeProgress(const std::function<void(SeasonalEventProgressDTO&)>& change);
    /// Whether a visible label reads exactly this, where `Shows` finds a part of one.
    bool ShowsExactly(const std::string& text) {
        const json::Value texts = State("/texts");
        return std::ranges::any_of(texts.Items(), [&](const json::Value& shown) { return shown.AsText() == text; });
    }

    int start;  // of the run, server seconds
    json::Value run;
};

}  // namespace tandix
