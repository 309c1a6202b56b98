/*
 * Passes analytics events to the publisher's SDK, queuing them first until Release is called.
 */
#include "analytics/publisher/EventScheduler.h"

#include <utility>

#include "platform/runtime/Global.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/PublisherServices.h"

namespace tandix {

void EventScheduler::Schedule(std::string name, json::Value parameters) {
    if (_isHolding) {
        _held.push_back({std::move(name), std::move(parameters)});
    } else {
        Send(name, std::move(parameters));
    }
}

void EventScheduler::Release() {
    _isHolding = false;
    // The flag is already down and the queue emptied before the loop, so an event scheduled during
    // it is sent at once.
    for (auto& [name, parameters] : std::exchange(_held, {})) Send(name, std::move(parameters));
}

void EventScheduler::Send(const std::string& name, json::Value parameters) const {
    // Attached here and not in Schedule, so held events carry the values current at their release.
    parameters.Set("globalParameters", globalParameters).Set("globalData", globalData).Set("abCohorts", abCohorts);
    try {
        Service<PublisherServices>().SendEvent(name, parameters);
    } catch (const std::exception& error) {
        Log::Error("The analytics event {} was not sent: {}", name, error.what());
    }
}

}  // namespace tandix
