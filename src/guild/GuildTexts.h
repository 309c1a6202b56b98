#pragma once

#include <string>
#include <string_view>

namespace tandix {

/// What a team's name, description and search pattern may hold, and the words the team screens share.
namespace GuildTexts {

inline constexpr int MinNameLength = 3;
inline constexpr int MinLevelStep = 50;  // the required level moves in steps of this many levels

inline constexpr const char* NotSupported = "This character\nis not supported!";
inline constexpr const char* NameTooShort = "Team name should be\nat least three characters!";
inline constexpr const char* TryAgainLater = "Please try again later!";
inline constexpr const char* InvalidName = "* Invalid name. Please try another one.";
inline constexpr const char* InvalidDescription = "* Invalid description. Please try another one.";

/// ASCII letters, digits and spaces, at least one of them.
bool IsAllowed(std::string_view text);
/// What a field keeps after a keystroke: the text, less its last character when that made it not allowed.
std::string Filtered(std::string_view text);
/// The refusal of a new team's name, or null when it will do.
const char* NameFault(std::string_view name);
/// "Server Error!\nTry Again Later" while the device is online, "No Connection" when it is not.
std::string WarningText();
/// The toast of the team screens: just below the middle, rising a little.
void Toast(std::string_view text);
/// The required level after one step of an arrow, or the toast that refuses it (never below 0, never above the
/// player's own level when rising).
bool StepMinLevel(int& minLevel, int direction);

}  // namespace GuildTexts

}  // namespace tandix
