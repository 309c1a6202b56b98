/*
 * Gives the sub-pages what they share around the menu page: a test for its sideways drag, the tap
 * sound, and list helpers, one of which locks a list from the start of such a drag to its end.
 */
#include "guild/pages/GuildBasePage.h"

#include "core/audio/ButtonSound.h"
#include "guild/pages/GuildMenuPage.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "ui/menu/MenuUI.h"

namespace tandix {

GuildBasePage::GuildBasePage(GuildMenuPage& menuPage, GuildPages page) : CurrentGuildPage(page), _menuPage(&menuPage) {}

bool GuildBasePage::IsMenuDragging() const {
    return _menuPage && _menuPage->MenuUI && _menuPage->MenuUI->IsDraging();
}

void GuildBasePage::PlayClickButtonAudio() {
    PlayButtonClick();
}

void GuildBasePage::ResetScrollRect(ScrollWidget& scroll) {
    scroll.ScrollTo(0.0);
}

void GuildBasePage::ResetScrollRectReverse(ScrollWidget& scroll) {
    scroll.ScrollToEnd();
}

void GuildBasePage::LockWhileMenuDrags(ScrollWidget& scroll) {
    if (!_menuPage || !_menuPage->MenuUI) return;
    // The callbacks hold a handle, not the reference, and test it at each call, so a list that is
    // gone by then is passed over.
    const Handle<ScrollWidget> list(scroll);
    _menuPage->MenuUI->OnScrollPageStart.Add({this, [list] {
                                                  if (list) list->SetLocked(true);
                                              }});
    _menuPage->MenuUI->OnScrollPageEnd.Add({this, [list] {
                                                if (list) list->SetLocked(false);
                                            }});
}

}  // namespace tandix
