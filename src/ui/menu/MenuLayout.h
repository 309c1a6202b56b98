#pragma once

#include <cstddef>

#include "core/scenes/MenuPages.h"

/// The room that the parts of the menu have, in units.
namespace tandix::MenuLayout {

inline constexpr float TopBarHeight = 170;
inline constexpr float TabBarHeight = 200;
/// The gold bar and the life bar.
inline constexpr float CounterWidth = 350;
inline constexpr float CounterHeight = 120;
/// A button down either side of the main page.
inline constexpr float SideButtonWidth = 190;

/// A page's place among the pages and the tabs, from the left.
constexpr std::size_t IndexOf(MenuPages page) {
    return static_cast<int>(page) + 2;
}

}  // namespace tandix::MenuLayout
