#pragma once

#include "platform/json/Json.h"
#include "platform/runtime/Global.h"
#include "platform/sdk/PublisherServices.h"

namespace tandix {

template <class T>
struct GlobalSetting {
    std::optional<T> value;  // nothing when the publisher has no such setting, or on failure
    std::string error;       // empty on success
};

/// Reads the remote settings that the publisher keeps for all its games.
class GlobalConfigHandler {
public:
    template <class T>
    static void GetSetting(const std::string& key, Callback<const GlobalSetting<T>&> onComplete) {
        const auto onFetched = [key, onComplete](const PublisherServices::Setting& fetched) {
            GlobalSetting<T> setting{.error = fetched.error};
            if (!json::ReadInto(fetched.value, setting.value)) setting.error = key + " is malformed";
            onComplete(setting);
        };
        Service<PublisherServices>().FetchGlobalSetting(key, {Unowned, onFetched});
    }
};

}  // namespace tandix
