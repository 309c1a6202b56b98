#pragma once

#include "platform/runtime/Math.h"

namespace tandix {

class Painter;

// Painting shared by the outdoor sceneries of the rotating events, in the widget's units with y up.

/// Red, green and blue times `factor`: below 1 darker, above 1 lighter.
Color WithBrightness(Color color, float factor);

/// Five round petals `size` from the middle, around a yellow heart.
void PaintFlower(Painter& painter, Vec2 at, float size, Color petals);

/// A yellow disc in a pale halo.
void PaintSun(Painter& painter, Vec2 center, float radius, float haloRadius, float haloAlpha);

/// A row of clouds drifting right on the real clock, each lower, slower and larger than the next, and wrapping round
/// a little beyond both edges.
struct CloudDrift {
    int count = 3;
    float top = 0;          // the first cloud's height
    float drop = 80;        // how much lower each next cloud drifts
    float speed = 12;       // units a second, of the first cloud
    float speedStep = 4;    // added for each next cloud
    float spacing = 380;    // head start of each next cloud
    float puffRadius = 50;  // of the first cloud's puffs; each next cloud's are 6 smaller
    float alpha = 0.9f;
};
void PaintClouds(Painter& painter, float halfWidth, const CloudDrift& drift);

}  // namespace tandix
