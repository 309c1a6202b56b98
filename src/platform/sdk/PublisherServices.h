#pragma once

#include <string>

#include "platform/json/Value.h"
#include "platform/runtime/Callback.h"

namespace tandix {

/// The servers behind the publisher's packages. Every completion comes in a later frame.
class PublisherServices {
public:
    struct Setting {
        json::Value value;  // null when there is no such setting
        std::string error;  // empty when the servers answered
    };

    struct Location {
        std::string countryCode;
        std::string regionCode;
    };

    virtual ~PublisherServices() = default;

    virtual void SendEvent(const std::string& name, const json::Value& parameters) = 0;
    virtual void FetchGlobalSetting(const std::string& key, Callback<const Setting&> onComplete) = 0;
    /// Nothing when the servers cannot be reached.
    virtual void Locate(Callback<const std::optional<Location>&> onComplete) = 0;
};

}  // namespace tandix
