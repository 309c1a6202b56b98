#pragma once

namespace tandix {

/// Registers the game's scenes with the running engine and asks for the first. The SDKs must have been provided.
void StartGame();

}  // namespace tandix
