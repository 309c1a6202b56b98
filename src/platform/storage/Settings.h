#pragma once

#include <string>
#include <string_view>

#include "platform/json/Value.h"

namespace tandix {

/// Hosts, keys and addresses: assets/settings.json, overlaid by the data folder's settings.json, overlaid by what
/// was set at start-up. A text may name another setting in braces: "http://127.0.0.1:{localPort}/app".
class Settings {
public:
    /// With the settings it names filled in.
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    /// As written; null when absent.
    static const json::Value& Get(std::string_view key);
    /// All of them, as written. Copy this for use on another thread.
    static const json::Value& All();

    /// For this run only.
    static void Set(std::string_view key, json::Value value);

    /// The object in the shipped file with the members of the override file, if there is one, laid over it.
    /// A file that is not a JSON object is skipped and described in `error`. Needs no engine.
    static json::Value LoadOverlaid(const std::string& shippedPath, const std::string& overridePath,
                                    std::string* error = nullptr);
};

}  // namespace tandix
