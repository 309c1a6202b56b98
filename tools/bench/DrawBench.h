#pragma once

#include <memory>

#include "bench/Samples.h"

namespace tandix {

/// The main pass of the camera that fills the screen, in milliseconds a frame, drawn twice into the off-screen frame:
/// by the game's painter, and by a bare loop that draws the same meshes and instances with the same shaders in as few
/// calls as it can, with their outlines, skipping everything else the painter does (highlights, sorting, material
/// changes, the backdrop). Where the smoothing pass draws the outlines, both end with it.
struct DrawPass {
    Samples painted, bare;
};

class Camera;
class Gpu;

class DrawPassMeter {
public:
    DrawPassMeter();
    ~DrawPassMeter();

    /// Draws the camera's view both ways, each waited for, and adds their times.
    void Measure(const Camera& camera, DrawPass& pass);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

}  // namespace tandix
