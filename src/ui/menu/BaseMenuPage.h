#pragma once

#include <string>

#include "core/scenes/MenuPages.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// One of the menu's five pages. It covers the screen, so a `Ground()` lies behind the bars, and its padding keeps
/// other children clear of the top bar and the tabs. It stays active while it is out of sight.
class BaseMenuPage : public Widget {
public:
    BaseMenuPage(class MenuUI& menuUI, MenuPages menuPage);

    const MenuPages MenuPage;
    const Handle<class MenuUI> MenuUI;

    /// It became the current page.
    virtual void ShowPage() = 0;
    /// Another page replaced it.
    virtual void HidePage() = 0;
    /// True forbids leaving it by swipe or tab.
    virtual bool IsScrollRestricted() const = 0;

    /// For answers that arrive late.
    bool IsPageClosed() const { return !GetNode().IsActiveInHierarchy(); }

protected:
    static void PlayClickButtonAudio();
    static void CrashlyticsLog(const std::string& message);
};

}  // namespace tandix
