#pragma once

#include <functional>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/AdjustController.h"
#include "analytics/publisher/WexaAnalytics.h"
#include "platform/runtime/Text.h"
#include "support/SignedInTest.h"

namespace tandix {

inline const std::string ProPassFields = R"("pro_star_pass":false,"pro_star_pass_count":0,"pro_star_pass_uses":0)";

/// A game at its menu whose every analytics destination is open.
class AnalyticsTest : public SignedInTest {
protected:
    using Names = std::vector<std::string>;

    static AnalyticsController& Analytics() { return *Controllers().AnalyticsController; }
    static AdjustController& Adjust() { return *Controllers().AdjustController(); }

    void SetUp() override {
        WaitForMenu();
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

    /// The events of one sink that `Sent` has just listed, whole.
    std::vector<json::Value> Events(const std::string& sink) const {
        std::vector<json::Value> events = _events;
        std::erase_if(events, [&](const json::Value& event) { return event["sink"].AsText() != sink; });
        return events;
    }

    /// As JSON text, so that the order of keys counts: a part of the data of an event that `Sent` has just listed.
    /// `skipped` counts the earlier events with that label.
    std::string Data(const std::string& label, const std::string& pointer = "", int skipped = 0) const {
        for (const json::Value& event : _events) {
            if (Label(event) != label || skipped-- > 0) continue;
            json::Value data = event["data"];
            for (const char* key : {"globalParameters", "globalData", "abCohorts", "token"}) data.Remove(key);
            const json::Value* part = data.FindPointer(pointer);
            return part ? json::Write(*part) : "absent";
        }
        return "not sent";
    }

    /// The members of an object in such data, by name and in order, with spaces between.
    std::string Keys(const std::string& label, const std::string& pointer) const {
        const json::Value object = json::Parse(Data(label, pointer)).value_or(nullptr);
        Names keys;
        for (const auto& [key, value] : object.Members()) keys.push_back(key);
        return text::Join(keys, " ");
    }

private:
    static std::string Label(const json::Value& event) { return event["sink"].AsText() + ":" + event["name"].AsText(); }

    std::vector<json::Value> _events;
};

}  // namespace tandix
