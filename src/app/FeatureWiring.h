#pragma once

namespace tandix {

class ControllerManager;

/// Sets what the player record, its connection and its social logins ask of the features above them, as the registry
/// is built: once its controllers exist and before they set themselves up.
void WirePlayerToFeatures(ControllerManager& registry);

}  // namespace tandix
