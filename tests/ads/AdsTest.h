#pragma once

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "platform/json/Json.h"
#include "support/SignedInTest.h"

namespace tandix {

/// A game in its menu, with ads loaded.
class AdsTest : public SignedInTest {
protected:
    static AdvertisementController& Ads() { return *Controllers().AdvertisementController(); }
    static json::Value Json(std::string_view text) { return json::Parse(text).value(); }

    /// Few items, four to a row, in the levels from 10 on, which are then quick to simulate and to win.
    void UseSmallTray(int rows = 4) {
        json::Value level = Json(R"({"columns":4,"time":200,"scriptedItems":[27,250,3]})");
        level.Set("rows", rows);
        Configure("levelDesign_cycleData_default",
                  json::Value::Object({{"levelConfigs", json::Value::Array({level})}}));
    }

    /// A count of how often the event is raised from now on.
    static std::shared_ptr<int> Count(Event<>& event) {
        auto count = std::make_shared<int>();
        event.Add({Unowned, [count] { ++*count; }});
        return count;
    }

    /// Sits through the ad that is opening, and waits for the next to load.
    void WatchAd() { Do("wait 5.2\ntap #close\nwait 1"); }
    bool IsAdOnScreen() { return Shows("A house ad. No data leaves this machine."); }

    /// The data of the analytics events of that name. Like the `events` command, it empties the list.
    std::vector<json::Value> Events(const std::string& name) {
        std::vector<json::Value> found;
        const json::Value answer = Do("events");
        for (const json::Value& event : answer["events"].Items()) {
            if (event["name"].AsText() == name) found.push_back(event["data"]);
        }
        return found;
    }
};

}  // namespace tandix
