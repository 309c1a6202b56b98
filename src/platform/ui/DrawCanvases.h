#pragma once

namespace tandix {

class Gpu;

/// Draws every canvas over what the bound target holds.
void DrawCanvases(Gpu& gpu);

}  // namespace tandix
