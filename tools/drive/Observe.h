#pragma once

#include <optional>
#include <span>
#include <string>

#include "drive/Driver.h"
#include "platform/ui/Inspector.h"

// What a player would see, for the commands.

namespace tandix {

class Popup;

/// The popup on top: the active one of the queue, or one shown outside the queue over it. Null when none is open.
const Popup* ActivePopup();
/// Its class name, or the empty text.
std::string ActivePopupName();
/// Open, with no scene change under way.
bool IsSceneShown(const std::string& name);
bool IsTextShown(const std::string& text);

/// The frontmost button with that caption, or with that name after a '#'. One that a touch can reach comes first.
std::optional<InspectedButton> FindButton(const std::string& query);
bool CanTap(const std::string& query);
/// A real touch, after scrolling to the button if need be.
void Tap(Driver& driver, const std::string& query);
/// Taps the first of these that can be tapped. False when none can.
bool TapFirstOf(Driver& driver, std::span<const char* const> queries);
void TapAt(Driver& driver, Vec2 pixel);

}  // namespace tandix
