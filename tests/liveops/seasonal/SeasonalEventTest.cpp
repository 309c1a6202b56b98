/*
 * Builds the remote record of a seasonal run and drives the game through it with scripted
 * commands. The constructor fills `run`, a test may adjust it, and `Start` passes it on as the
 * configuration. The other helpers act on the game once it is started.
 */
#include "SeasonalEventTest.h"

#include "core/scenes/SceneLoadingController.h"

namespace tandix {

SeasonalEventTest::SeasonalEventTest() : start(static_cast<int>(TestEpoch) - 100) {
    // Doubled braces are fmt's escape for literal ones; {0} appears twice, so the event's ID is
    // its start time as text.
    run = json::Parse(fmt::format(R"({{"eventID": "{0}", "eventConfigID": "holiday_lights", "unlockLevel": 2,
        "startTimestamp": {0}, "endTimestamp": {1}, "baseScore": 5, "boosterMult": 2, "iapMult": 2,
        "boosterMaxTime": 7200, "boosterRVMaxTime": 3600, "boosterRVLimit": 2, "boosterCoinCost": 25,
        "boosterDuration": 1800, "showFloater": true,
        "bonusMultipliers": [{{"multiplier": 3, "coinCost": 60}}, {{"multiplier": 4, "coinCost": 120}}]}})",
                                  start, start + Week))
              .value();
    AllowError("Failed to get leaderboard tier");  // a run that ends below every tier says so
}

void SeasonalEventTest::Start() {
    Configure("seasonal_event_config", run);
    // Level 6 is past the record's unlockLevel of 2.
    Do("give level 6\nhome");
}

void SeasonalEventTest::WinALevelOfTenPointTiers() {
    run.Set("eventConfigID", "color_splash");
    run.Set("requirementMult", 0.01);
    run.Set("endLevelRVOfferScoreThreshold", 100000);
    run.Set("endLevelIAPOfferScoreThreshold", 100000);
    Start();
    Do("play\nmatch all\nuntil button #claim\nwait 0.5\ntap #claim\nuntil popup SeasonalEventLevelEndPopup");
}

void SeasonalEventTest::WinALevel() {
    Do("play\nmatch all\nuntil button #claim\nwait 0.5\ntap #claim\nuntil popup SeasonalEventLevelEndPopup");
}

void SeasonalEventTest::ArriveAtTheStarter() {
    Controllers().SceneLoadingController->OpenScene("MenuScene", false);
    Do("until scene MenuScene\nwait 1");
    // The bound of eight makes a starter that never comes fail the check below instead of looping
    // forever.
    for (int popups = 0; popups < 8 && State("/popup").AsText() != "SeasonalEventStarterPopup"; ++popups) {
        if (!Try("tap #close") && !Try("tap #later")) Do("back");
        Do("wait 1");
    }
    // A fatal assertion returns from this helper only; the calling test goes on.
    ASSERT_EQ(State("/popup").AsText(), "SeasonalEventStarterPopup");
}

void SeasonalEventTest::ChangeProgress(const std::function<void(SeasonalEventProgressDTO&)>& change) {
    // `Progress` returns a const reference, so the change is made on a copy and the whole record
    // set back.
    SeasonalEventProgressDTO progress = Progress();
    change(progress);
    Player().SetSeasonalEventProgressDTO(progress);
}

}  // namespace tandix
