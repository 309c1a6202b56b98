#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Value.h"

namespace tandix {

/// The device's key-value store. A key holds an int, a float or a text; reading it as another type gives the
/// fallback. Changes stay in memory until Flush, which also runs when the application pauses or quits.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Sorted.
    static std::vector<std::string> Keys();
    /// Every key with its number or text.
    static json::Value Snapshot();

    /// Writes all changes as one transaction, without waiting for the disk; once it returns they survive the death
    /// of the process. False when they could not be written: the file then keeps its last state, and the next flush
    /// tries again.
    static bool Flush();
};

}  // namespace tandix
