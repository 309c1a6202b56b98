#pragma once

// Shared by the files of GuildChatPage, and by nothing else.

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "guild/GuildController.h"
#include "guild/GuildTexts.h"
#include "guild/chat/ChatController.h"
#include "guild/pages/GuildChatPage.h"
#include "platform/ui/Styles.h"
#include "player/network/wire/ChatRecords.h"
#include "player/record/UserController.h"

namespace tandix {
namespace guild_chat {

using Type = ChatMessageTypes;
using Kind = GuildChatRowKinds;

inline GuildController& Guilds() {
    return *Controllers().GuildController;
}

inline ChatController& Chat() {
    return *Controllers().ChatController;
}

inline std::string Me() {
    return Player().GetUserId();
}

inline bool Holds(const MemberList& members, const std::string& id) {
    return members && std::ranges::find(*members, id) != members->end();
}

inline void Toast(const std::string& text) {
    GuildTexts::Toast(text);
}

/// The whole minutes left, not only the minutes of the hour.
inline int MinutesLeft(int seconds) {
    return std::max(0, seconds) / 60;
}

/// A wait text whose {0} is the line break and {1} the minutes.
inline std::string Lines(const char* format, int minutes) {
    return fmt::format(fmt::runtime(format), "\n", minutes);
}

/// The request button's background, in its active or its waiting colour.
Swatch RequestSwatch(bool interactable);
/// The time until the next call for lives, as the button words it.
std::string RequestTimeText(int seconds);

// Heights of the rows that do not depend on their text, in the list's units.
inline constexpr float NoticeHeight = 76;
inline constexpr float HelpCardHeight = 200;
inline constexpr float GiftCardHeight = 180;
inline constexpr float ApplyCardHeight = 150;

}  // namespace guild_chat
}  // namespace tandix
