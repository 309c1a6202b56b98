#pragma once

#include <functional>

#include "platform/json/Value.h"

namespace tandix {

class Driver;

/// A player at level 30 founds a team, sends that many texts and opens its chat page anew, which brings them back;
/// `opening` is called just before that last opening.
void FoundTeamAndOpenChat(Driver& driver, int messages, const std::function<void()>& opening = {});

/// The team chat page with 10 and with 1,000 messages, sent through the chat server and brought back by a welcome:
/// a frame while the list is dragged, and the ratio of many to few. The goal is at most 1.2.
void MeasureChat(json::Value& report);

}  // namespace tandix
