#pragma once

namespace tandix {

class Node;

/// Fills a scene with the tray, the HUD and the controllers of a level, and wires them together.
void BuildGameplayScene(Node& root);

}  // namespace tandix
