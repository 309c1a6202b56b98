#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/RemoteConfig.h"

namespace tandix {

class ConfigController;
namespace json {
class Value;
}

/// One key of the remote configuration, bound to the setting it fills.
struct ConfigKey {
    std::string name;
    /// Takes the fetched text. One that does not parse leaves the setting as it is.
    std::function<void(const std::string& text)> apply;
    /// What the service answers when the fetched configuration lacks the key.
    std::optional<RemoteConfig::DefaultValue> serviceDefault;
    /// For a record: makes it, from the built-in values.
    std::function<void(const json::Value& builtIn)> create;
};

/// In the order in which they are applied. The table is at the top, in app/ConfigKeys.cpp, since it names every
/// feature's records.
std::vector<ConfigKey> ConfigKeys(ConfigController& config);

/// The defaults to register with the service.
std::map<std::string, RemoteConfig::DefaultValue> ServiceDefaults(const std::vector<ConfigKey>& keys);

}  // namespace tandix
