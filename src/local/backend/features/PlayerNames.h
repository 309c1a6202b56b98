#pragma once

// What a player may be called and where they may be said to live: one check for the endpoints that set these and for
// the sync, which carries them too.

#include <optional>
#include <string>
#include <string_view>

#include "player/network/wire/ReturnCodes.h"

namespace tandix::backend {

inline constexpr std::size_t MaxNicknameLength = 64;  // characters
// The device's country code before the look-up has found one.
inline constexpr std::string_view UnknownCountry = "unknown";

// The text with each rude word replaced by asterisks.
std::string MaskRudeWords(std::string text);

// OK, MissingUsername for a blank name, InvalidFields for one that is too long, holds a control character or a rude
// word.
ReturnCodes CheckNickname(const std::string& name);

// The code in lower case, when it is two letters of the Latin alphabet.
std::optional<std::string> NormalCountryCode(std::string_view code);

// At most 256 bytes without a control character: ids, versions and the names of things the player does not type.
bool IsPlainText(std::string_view text);

}  // namespace tandix::backend
