#pragma once

#include <string>

#include "platform/json/Value.h"

namespace tandix {

/// The mobile backend SDK's analytics.
class BackendAnalytics {
public:
    virtual ~BackendAnalytics() = default;

    /// `parameters` is null, or an object of texts and numbers.
    virtual void LogEvent(const std::string& name, const json::Value& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

}  // namespace tandix
