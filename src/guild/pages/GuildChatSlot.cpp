/*
 * Builds the concrete chat page, so callers need only the slot's header.
 */
#include "guild/pages/GuildChatSlot.h"

#include "guild/pages/GuildChatPage.h"

namespace tandix {

ViewUi<GuildChatSlot> MakeGuildChatPage(GuildMenuPage& menuPage) {
    return ViewUi<GuildChatSlot>(View<GuildChatPage>(menuPage).Get());
}

}  // namespace tandix
