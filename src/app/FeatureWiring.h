#pragma once

namespace tandix {

class ControllerManager;

/// Sets what the player record, its connection and its social logins ask of the features above them, once the
/// registry's controllers exist and before the record is loaded.
void WirePlayerToFeatures(ControllerManager& registry);

}  // namespace tandix
