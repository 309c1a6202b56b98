#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

class GuildMenuPage;
class ScrollWidget;

/// The five sub-pages of the team page.
enum class GuildPages : uint8_t { GuildJoin = 0, GuildChat = 1, GuildCreate = 2, GuildInfo = 3, GuildSearch = 4 };

/// The base of the team page's sub-pages. They reach each other, and the record of the player's own team, through
/// the menu page.
class GuildBasePage : public Widget {
public:
    GuildBasePage(GuildMenuPage& menuPage, GuildPages page);

    const GuildPages CurrentGuildPage;

    virtual void HidePage() { SetVisible(false); }

protected:
    GuildMenuPage& Menu() const { return *_menuPage; }
    /// False once the menu page is gone, as it is while the scene is torn down.
    bool HasMenu() const { return static_cast<bool>(_menuPage); }
    /// Gone, or out of sight: a late answer is then dropped.
    bool IsPageClosed() const { return !GetNode().IsActiveInHierarchy(); }
    /// Taps on rows do nothing while the menu's pages are dragged sideways.
    bool IsMenuDragging() const;
    static void PlayClickButtonAudio();
    /// Shows the top of the list, or its bottom.
    static void ResetScrollRect(ScrollWidget& scroll);
    static void ResetScrollRectReverse(ScrollWidget& scroll);
    /// The list stops scrolling while the menu's pages are dragged sideways.
    void LockWhileMenuDrags(ScrollWidget& scroll);

private:
    Handle<GuildMenuPage> _menuPage;
};

}  // namespace tandix
