/*
 * Repaints a picture's main colour while the picture's own light and shade stay visible. ApplyTo
 * turns the pixels into Tones, FindMainColor weighs them against the Families and returns a mask
 * with the mean brightness under it, and At supplies the paint that Shade lightens or darkens for
 * each masked pixel. Tones and mask are indexed like the pixels, row by row, and must stay in step
 * with them.
 */
#include "economy/catalogue/looks/Coat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tandix {
namespace {

struct PaletteEntry {
    std::string_view name;
    Color32 color;
};

// RainbowAt picks its colours from the first seven entries by position, so moving or inserting one
// among them changes the rainbow.
constexpr PaletteEntry Palette[] = {
    {"red", {234, 48, 52}},     {"orange", {255, 138, 30}},  {"yellow", {255, 218, 48}}, {"green", {72, 190, 62}},
    {"teal", {20, 190, 178}},   {"blue", {44, 132, 246}},    {"purple", {156, 74, 226}}, {"pink", {255, 126, 190}},
    {"brown", {146, 90, 52}},   {"tan", {226, 176, 112}},    {"cream", {255, 241, 206}}, {"gold", {250, 188, 36}},
    {"white", {246, 247, 250}}, {"silver", {192, 203, 214}}, {"grey", {126, 138, 152}},  {"black", {54, 56, 68}},
    {"sky", {164, 222, 250}},   {"navy", {44, 62, 160}},     {"lime", {178, 230, 56}},   {"wine", {150, 28, 70}},
};

/// 0 below `from`, 1 above `to`.
float Ramp(float value, float from, float to) {
    // With `from` above `to` the ramp falls instead: from 0.19 to 0.12 it gives 1 up to 0.12 and 0
    // beyond 0.19. The two must differ, or this divides by zero.
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

/// Rises from 0 at whole numbers to 1 halfway between them.
float Wave(float value) {
    // Twice the distance to the nearest whole number: 2.25 gives 0.5, and so does -0.25.
    return 2 * std::abs(value - std::floor(value + 0.5f));
}

float Brightness(const Vec3& rgb) {
    return 0.35f * rgb.r + 0.5f * rgb.g + 0.15f * rgb.b;
}

Vec3 RainbowAt(float height) {
    constexpr std::array<size_t, 6> Entries{0, 1, 2, 3, 5, 6};
    // Six hard bands: a height of 0.5 gives index 3, green. The clamp keeps a height of exactly 1
    // in the last band.
    return ToRgb(Palette[Entries[std::clamp(static_cast<int>(height * 6), 0, 5)]].color);
}

/// Above 0.5 where the pattern shows its accent.
float PatternAt(Coat::Pattern pattern, Vec2 point) {
    switch (pattern) {
        // Taking 0.5 off x puts a stripe of the base colour in the middle, and the 0.05 leaves the
        // accent slightly narrower than the base.
        case Coat::Pattern::Stripes: return Wave((point.x - 0.5f) * 3.5f) - 0.05f;
        case Coat::Pattern::Bands: return Wave((point.y - 0.5f) * 3.5f) - 0.05f;
        case Coat::Pattern::Zigzag: return Wave(point.y * 3 + Wave(point.x * 4) * 0.3f) - 0.05f;
        // The product is positive where both waves are on the same side of 0.5, which makes
        // neighbouring squares alternate.
        case Coat::Pattern::Checks: return 0.5f + (Wave(point.x * 2.5f) - 0.5f) * (Wave(point.y * 2.5f) - 0.5f) * 4;
        case Coat::Pattern::Dots:
            // Uses diagonal axes, so the dots stand in staggered rows. A dot's centre is where
            // both waves are 0, and it reaches out to a length of 0.62.
            return 1.12f - glm::length(Vec2(Wave((point.x + point.y) * 2.5f), Wave((point.x - point.y) * 2.5f)));
        default: return 0;
    }
}

/// A pixel as the search for the main colour sees it.
struct Tone {
    float hue = 0;    // in turns
    float vivid = 0;  // 0 for greys, 1 for clear colours
    float brightness = 0;
    float alpha = 0;
};

Tone ToTone(Color32 pixel) {
    const Vec3 rgb = ToRgb(pixel);
    const float high = std::max({rgb.r, rgb.g, rgb.b});
    const float chroma = high - std::min({rgb.r, rgb.g, rgb.b});
    float sixths = 0;
    if (chroma > 0) {
        // Negative when red leads and blue exceeds green. That needs no correction, because Holds
        // compares hues through Wave, where whole turns make no difference.
        sixths = high == rgb.r   ? (rgb.g - rgb.b) / chroma
                 : high == rgb.g ? 2 + (rgb.b - rgb.r) / chroma
                                 : 4 + (rgb.r - rgb.g) / chroma;
    }
    return {sixths / 6, Ramp(chroma, 0.1f, 0.2f), Brightness(rgb), static_cast<float>(pixel.a) / 255};
}

/// A family of colours that may be a picture's main one: those near a hue, the light greys or the dark greys.
struct Family {
    enum class Sort { Hue, Light, Dark };

    Sort sort = Sort::Hue;
    float hue = 0;

    float Holds(const Tone& tone) const {
        // Wave doubles the distance in turns, so a hue is held fully within 0.06 turns (about 22
        // degrees) and not at all beyond 0.095. Greys drop out through `vivid`.
        if (sort == Sort::Hue) return tone.vivid * Ramp(Wave(tone.hue - hue), 0.19f, 0.12f);
        // Light and dark overlap on purpose of the ramps: a grey of brightness 0.43 is held fully
        // by both.
        if (sort == Sort::Light) return (1 - tone.vivid) * Ramp(tone.brightness, 0.3f, 0.42f);
        return (1 - tone.vivid) * Ramp(tone.brightness, 0.6f, 0.45f);
    }
};

/// The family that covers most of what `mask` leaves unpainted.
Family LargestFamily(const std::vector<Tone>& tones, const std::vector<float>& mask) {
    constexpr int Hues = 18;
    constexpr size_t SampleStep = 13;
    constexpr float GreyHandicap = 0.6f;  // windows, tyres and blades are seldom what a colour word means

    std::vector<Family> families{{Family::Sort::Light}, {Family::Sort::Dark}};
    // The hues lie 20 degrees apart, closer than the reach of each, so a clear colour between two
    // of them is still held fully.
    for (int i = 0; i < Hues; ++i) families.push_back({Family::Sort::Hue, static_cast<float>(i) / Hues});

    Family largest;
    float largestArea = 0;
    for (const Family& family : families) {
        float area = 0;
        for (size_t i = 0; i < tones.size(); i += SampleStep) {
            if (tones[i].alpha > 0) area += family.Holds(tones[i]) * tones[i].alpha * (1 - mask[i]);
        }
        // A grey family wins only if it covers more than about 1.67 times the area of the best
        // hue.
        if (family.sort != Family::Sort::Hue) area *= GreyHandicap;
        // On a tie the earlier family stays. If nothing has any area, the default family, hue 0,
        // is returned.
        if (area <= largestArea) continue;
        largest = family;
        largestArea = area;
    }
    return largest;
}

struct MainColor {
    std::vector<float> mask;  // how much of each pixel has it
    float brightness = 0;
};

/// Takes in a second family when the first is too small a share of the picture for new paint to be noticed.
MainColor FindMainColor(const std::vector<Tone>& tones) {
    constexpr float EnoughShare = 0.4f;

    MainColor main{std::vector<float>(tones.size())};
    for (int round = 0; round < 2; ++round) {
        // The mask is still empty in the first round. In the second it hides what was already
        // taken, so another family comes out largest.
        const Family family = LargestFamily(tones, main.mask);
        float whole = 0;
        float painted = 0;
        float brightness = 0;
        for (size_t i = 0; i < tones.size(); ++i) {
            if (tones[i].alpha == 0) continue;
            main.mask[i] = std::min(main.mask[i] + family.Holds(tones[i]), 1.0f);
            whole += tones[i].alpha;
            painted += main.mask[i] * tones[i].alpha;
            brightness += main.mask[i] * tones[i].alpha * tones[i].brightness;
        }
        // Recomputed over everything masked so far, so two families share one mean. The lower
        // limit of 1 avoids dividing by zero for a clear picture.
        main.brightness = brightness / std::max(painted, 1.0f);
        if (painted >= whole * EnoughShare) break;
    }
    return main;
}

}  // namespace

std::optional<Vec3> PaletteColor(std::string_view name) {
    const auto* entry = std::ranges::find(Palette, name, &PaletteEntry::name);
    if (entry == std::end(Palette)) return std::nullopt;
    return ToRgb(entry->color);
}

Vec3 ToRgb(Color32 pixel) {
    return Vec3(pixel.r, pixel.g, pixel.b) * (1.0f / 255);
}

Color32 ToPixel(const Vec3& rgb, float alpha) {
    // Adding 0.5 makes the truncating cast round to the nearest value. The clamp comes before the
    // cast, as a float outside the byte's range has no defined result.
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value * 255 + 0.5f, 0.0f, 255.0f)); };
    return {byte(rgb.r), byte(rgb.g), byte(rgb.b), byte(alpha)};
}

Vec3 Shade(const Vec3& rgb, float amount) {
    if (amount >= 0) return rgb + (1.0f - rgb) * std::min(amount, 1.0f);
    const float depth = std::min(-amount, 1.0f);
    // Squaring lowers weak channels more than strong ones, which keeps the dark colour rich. At an
    // amount of -1, a channel of 0.5 becomes 0.25 * 0.15, about 0.04.
    return (rgb + (rgb * rgb - rgb) * depth) * (1 - depth * 0.85f);
}

Vec3 Coat::At(Vec2 point) const {
    if (pattern == Pattern::Plain) return color;
    if (pattern == Pattern::Rainbow) return RainbowAt(point.y);
    // The narrow ramp around 0.5 blends the two colours at the pattern's edges instead of
    // switching abruptly.
    return glm::mix(color, accent, Ramp(PatternAt(pattern, point), 0.46f, 0.54f));
}

void Coat::ApplyTo(Bitmap& picture) const {
    constexpr float Contrast = 1.35f;

    std::vector<Tone> tones;
    tones.reserve(picture.Pixels().size());
    // Clear pixels get an empty Tone rather than being left out, since tones and mask share the
    // pixels' index.
    for (const Color32 pixel : picture.Pixels()) tones.push_back(pixel.a > 0 ? ToTone(pixel) : Tone{});
    const MainColor main = FindMainColor(tones);

    const Vec2 size(picture.Width(), picture.Height());
    size_t i = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x, ++i) {
            if (main.mask[i] == 0) continue;
            // A pixel 0.2 brighter than the mean is shaded by 0.27, so highlights and shadows come
            // out a little stronger than before.
            const Vec3 paint = Shade(At(Vec2(x, y) / size), (tones[i].brightness - main.brightness) * Contrast);
            Color32& pixel = picture.At(x, y);
            pixel = ToPixel(glm::mix(ToRgb(pixel), paint, main.mask[i]), tones[i].alpha);
        }
    }
}

}  // namespace tandix
