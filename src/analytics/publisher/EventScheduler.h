#pragma once

#include "platform/json/Value.h"

namespace tandix {

/// Holds the publisher's events until they are released, and attaches the global values as each goes out.
class EventScheduler {
public:
    json::Value globalParameters = json::Value::Object();
    json::Value globalData = json::Value::Object();
    json::Value abCohorts = json::Value::Object();  // experiment name: [cohort, data if any]

    void Schedule(std::string name, json::Value parameters);
    void Release();

private:
    void Send(const std::string& name, json::Value parameters) const;

    std::vector<json::Member> _held;  // name and parameters, oldest first
    bool _isHolding = true;
};

}  // namespace tandix
