#pragma once

#include <cstdint>

#include "platform/ui/Geometry.h"

namespace tandix {

/// The opacity from which a colour hides what lies behind it.
inline constexpr float OpaqueAlpha = 0.98f;

/// A colour that changes from top to bottom.
struct Gradient {
    Color top = Color::Clear();
    Color bottom = Color::Clear();

    constexpr Gradient() = default;
    constexpr Gradient(Color flat) : top(flat), bottom(flat) {}
    constexpr Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}
    constexpr Gradient(uint32_t top, uint32_t bottom) : top(Color::Hex(top)), bottom(Color::Hex(bottom)) {}
};

struct TextStyle {
    float size = 48;  // units to the em
    Gradient fill = Color::White();
    bool heavy = true;
    Color outlineColor = Color::Clear();
    float outline = 0;                   // ems
    float shadow = 0;                    // ems that the outline is repeated below the text
    Color shadowColor = Color::Clear();  // of that repeat; clear: the outline's

    constexpr TextStyle Sized(float units) const {
        TextStyle style = *this;
        style.size = units;
        return style;
    }
    constexpr TextStyle Colored(Gradient color) const {
        TextStyle style = *this;
        style.fill = color;
        return style;
    }
    constexpr TextStyle Outlined(Color color) const { return {size, fill, heavy, color, 0.085f, 0.06f}; }
    constexpr TextStyle Shadowed(Color color) const {
        TextStyle style = *this;
        style.shadowColor = color;
        return style;
    }
};

/// A rounded plate. From the outside in: shadow, outline, lip, border, fill. Lengths are in units.
struct PanelStyle {
    Gradient fill{};
    float radius = 32;  // half the shorter side at most, so a large radius makes a pill or a disc
    Gradient borderColor{};
    float border = 0;
    Color outlineColor = Color::Clear();
    float outline = 0;
    Color lipColor = Color::Clear();
    float lip = 0;       // the plate's thickness, seen below it
    float gloss = 0;     // 0..1: the reflection on its upper half
    float rimLight = 0;  // 0..1: the light on its upper edge
    float sunken = 0;    // 0..1: the shadow inside its upper edge
    float shadow = 0;    // how far its soft shadow reaches
    Insets padding{};    // what its children keep clear of

    static constexpr PanelStyle Flat(Gradient fill, float radius = 0) { return {.fill = fill, .radius = radius}; }
    constexpr PanelStyle Rounded(float units) const {
        PanelStyle style = *this;
        style.radius = units;
        return style;
    }
    constexpr PanelStyle Colored(Gradient color) const {
        PanelStyle style = *this;
        style.fill = color;
        return style;
    }
};

/// One hue in the shades that a glossy thing is made of: buttons, ribbons, bars, badges, coloured cards.
struct Swatch {
    Color light;
    Color base;
    Color dark;
    Color ink;  // outlines

    /// A raised, glossy plate.
    constexpr PanelStyle Plate(float radius = 44, float lip = 14) const {
        return {.fill = {light, base},
                .radius = radius,
                .outlineColor = ink,
                .outline = 4,
                .lipColor = dark,
                .lip = lip,
                .gloss = 0.5f,
                .rimLight = 0.7f,
                .shadow = lip,
                .padding = {28, 12, 28, 12 + lip}};
    }
    /// A matt card for offers, banners and highlighted rows.
    constexpr PanelStyle Card() const {
        PanelStyle style = Plate(44, 12);
        style.gloss = 0;
        style.padding = {28, 24, 28, 34};
        return style;
    }
    /// White lettering to stand on this hue.
    constexpr TextStyle Text(float size) const { return TextStyle{.size = size}.Outlined(ink); }
};

}  // namespace tandix
