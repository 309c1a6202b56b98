#pragma once

namespace tandix {

class Gpu;

/// Collects this frame's triangles from every active canvas. True when they hide all that the cameras would show.
bool PaintCanvases();
/// Draws those triangles over the Gpu's present target, which has the size of the screen.
void DrawCanvases(Gpu& gpu);

}  // namespace tandix
