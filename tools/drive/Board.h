#pragma once

#include <optional>

#include "drive/Driver.h"

// Playing the tray with a finger. Pixels are the driver's, from the top left.

namespace tandix {

class PairMatchController;
class PairMatchItem;

/// The open level's board, or null.
PairMatchController* FindBoard();
/// Where the middle of the item is drawn.
Vec2 PixelOf(const PairMatchItem& item);
Vec2 MatchPointPixel();
/// Where a touch would pick the item; nothing while it is buried.
std::optional<Vec2> FindGrip(const PairMatchItem& item);

/// While a level is in play, throws unless every item has a twin and there are as many as the pairs left call for.
void CheckNoItemIsLost();

/// Like `Driver::WaitUntil`, but taps away the breaks and ads that interrupt a running level.
void PlayOnUntil(Driver& driver, const std::string& what, const std::function<bool()>& condition);

/// Puts the finger down on the item, first moving aside whatever covers it. False when play ended or took it meanwhile.
bool PickUp(Driver& driver, PairMatchItem& item);
/// Moves the finger there, lets the held item catch up, and lifts it.
void DropAt(Driver& driver, Vec2 pixel);

}  // namespace tandix
