#pragma once

#include "guild/pages/GuildBasePage.h"
#include "platform/ui/Builder.h"

namespace tandix {

struct GuildInfoDTO;

/// The place of the team chat in the team page: what the team page and its sub-pages ask of the chat. The chat page
/// derives from it, and `MakeGuildChatPage` makes it.
class GuildChatSlot : public GuildBasePage {
public:
    explicit GuildChatSlot(GuildMenuPage& menuPage) : GuildBasePage(menuPage, GuildPages::GuildChat) {}

    virtual void ShowPage(const GuildInfoDTO& guildInfo) = 0;
    virtual void UpdatePage(const GuildInfoDTO& guildInfo) = 0;
    /// Says goodbye in the chat and leaves it; `onDisconnected` runs once it has (at once when it was not connected).
    virtual void SendChatLeaveGuildMessage(Action onDisconnected) { onDisconnected(); }
    virtual void SendChatUpdateGuildMessage(const GuildInfoDTO& /*guildInfo*/) {}
    virtual void DisconnectFromChat() {}
    /// Puts the keyboard away, as when the menu leaves the team page.
    virtual void HideKeyboard() {}
    /// Open life requests of other members, and battle-pass gifts not yet claimed.
    virtual int GetWaitingRequestHelpCount() const { return 0; }
    virtual int GetWaitingSendBattlePassHelpCount() const { return 0; }
};

/// The chat sub-page (`GuildChatPage`).
ViewUi<GuildChatSlot> MakeGuildChatPage(GuildMenuPage& menuPage);

}  // namespace tandix
