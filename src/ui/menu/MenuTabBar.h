#pragma once

#include <vector>

#include "core/scenes/MenuPages.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Widget.h"

namespace tandix {

class MenuScrollItemUI;

/// The five tabs along the bottom of the menu. The selected one takes a third of the width, and the others make way.
class MenuTabBar : public Widget {
public:
    explicit MenuTabBar(Callback<MenuPages> onTabClicked) : _onTabClicked(std::move(onTabClicked)) {}

    MenuScrollItemUI& Tab(MenuPages page) const;
    /// Moves the tabs and separators to their places for that page.
    void ArrangeFor(MenuPages page, float duration);
    /// Keeps the indicator under the part of the strip that is in sight.
    void FollowStrip(float stripX);

private:
    void BuildLayout() override;

    Callback<MenuPages> _onTabClicked;
    std::vector<Handle<MenuScrollItemUI>> _tabs;
    std::vector<Handle<Widget>> _separators;
    Handle<Widget> _indicator;
    Sequence _bottomBarSequence;
};

}  // namespace tandix
