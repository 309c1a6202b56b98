#pragma once

namespace tandix {

/// Starts the debug console's service (so its log holds everything from now on), registers the options page once
/// the first scene has loaded, and puts the debug button in the screen's top left corner.
void StartDebugTools();

}  // namespace tandix
