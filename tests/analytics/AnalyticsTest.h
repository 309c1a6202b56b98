#pragma once

#include <functional>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "support/SignedInTest.h"

namespace tandix {

/// A game at its menu whose every analytics destination is open.
class AnalyticsTest : public SignedInTest {
protected:
    using Names = std::vector<std::string>;

    static AnalyticsController& Analytics() { return *Controllers().AnalyticsController; }
    static AdjustController& Adjust() { return *Controllers().AdjustController; }

    void SetUp() override {
        WaitForMenu();
        Adjust().IsInitialized = true;
        WexaAnalytics::ReleaseEvents();
        Do("wait 2");
        Sent();
    }

    /// "sink:name" of each event since last asked, crash-report lines aside.
    Names Sent() {
        _events = Do("events")["events"].Items();
        Names names;
        for (const json::Value& event : _events) {
            if (event["sink"] != "crash") names.push_back(Label(event));
        }
        return names;
    }

    /// As JSON text, so that the order of keys counts: a part of the data of an event that `Sent` has just listed.
    std::string Data(const std::string& label, const std::string& pointer = "") const {
        for (const json::Value& event : _events) {
            if (Label(event) != label) continue;
            json::Value data = event["data"];
            for (const char* key : {"globalParameters", "globalData", "abCohorts", "token"}) data.Remove(key);
            const json::Value* part = data.FindPointer(pointer);
            return part ? json::Write(*part) : "absent";
        }
        return "not sent";
    }

private:
    static std::string Label(const json::Value& event) { return event["sink"].AsText() + ":" + event["name"].AsText(); }

    std::vector<json::Value> _events;
};

}  // namespace tandix
