/*
 * Blends two materials by copying the nearer one whole, then overwriting its tint, emission, gloss
 * and outline with linear mixes.
 */
#include "legacy/common/MaterialLerp.h"

namespace tandix {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

Material LerpMaterial(const Material& from, const Material& to, float t) {
    // At exactly 0.5 the copy comes from the second material.
    Material mixed = t < 0.5f ? from : to;
    mixed.tint = Mix(from.tint, to.tint, t);
    mixed.emission = Mix(from.emission, to.emission, t);
    mixed.gloss = from.gloss + (to.gloss - from.gloss) * t;
    mixed.outline = from.outline + (to.outline - from.outline) * t;
    return mixed;
}

}  // namespace tandix
