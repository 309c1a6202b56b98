#pragma once

namespace tandix {

/// Gives the popup controller the templates of the team popups, whose entry points wait for them.
void RegisterGuildPopups();

}  // namespace tandix
