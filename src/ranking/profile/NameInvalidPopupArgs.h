/*
 * Tells the refused-name popup which kind of name failed and, for a team, which guild the rename
 * screen should receive.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "player/network/wire/GuildRecords.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

enum class NameInvalidTypes : std::uint8_t { Nickname, Team };

struct NameInvalidPopupArgs : PopupArgs {
    NameInvalidTypes InvalidType = NameInvalidTypes::Nickname;
    std::optional<GuildInfoDTO> GuildInfo;  // whose name was refused
};

}  // namespace tandix
