#include "SeasonalEventTest.h"

namespace tandix {

SeasonalEventTest::SeasonalEventTest() : start(static_cast<int>(TestEpoch) - 100) {
    run = json::Parse(fmt::format(R"({{"eventID": "{0}", "eventConfigID": "holiday_lights", "unlockLevel": 2,
        "startTimestamp": {0}, "endTimestamp": {1}, "baseScore": 5, "boosterMult": 2, "iapMult": 2,
        "boosterMaxTime": 7200, "boosterRVMaxTime": 3600, "boosterRVLimit": 2, "boosterCoinCost": 25,
        "boosterDuration": 1800, "showFloater": true,
        "bonusMultipliers": [{{"multiplier": 3, "coinCost": 60}}, {{"multiplier": 4, "coinCost": 120}}]}})",
                                  start, start + Week))
              .value();
}

void SeasonalEventTest::Start() {
    Configure("seasonal_event_config", run);
    Do("give level 6\nhome");
}

void SeasonalEventTest::ChangeProgress(const std::function<void(SeasonalEventProgressDTO&)>& change) {
    SeasonalEventProgressDTO progress = Progress();
    change(progress);
    Player().SetSeasonalEventProgressDTO(progress);
}

}  // namespace tandix
