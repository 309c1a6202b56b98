#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Math.h"

namespace tandix {

/// A colour in eight bits a channel, laid out as pictures and vertices store it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Color32&) const = default;
};

Color32 ToColor32(const Color& color);
Color ToColor(Color32 color);

/// A rectangle of pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory: RGBA, straight (not premultiplied) alpha, rows from the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {});

    /// Reads a PNG, JPEG, GIF or SVG (at its own size). Nothing when it is missing or damaged.
    static std::optional<Bitmap> Load(const std::string& path);
    static std::optional<Bitmap> Decode(std::string_view fileBytes);
    /// Draws SVG text as large as fits the size, keeping its shape. A side of 0 follows from the other.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);
    static std::optional<Bitmap> LoadSvg(const std::string& path, int width, int height);
    bool SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    Color32& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Color32& At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Filters smoothly in both directions; transparent pixels do not bleed their colour.
    Bitmap Resized(int width, int height) const;
    /// Whatever part of the area lies outside the picture comes out transparent.
    Bitmap Cropped(const PixelRect& area) const;
    /// Copies the source with its top left at (x, y), clipped to this picture.
    void Blit(const Bitmap& source, int x, int y);
    /// Like Blit, but lays the source over what is there by its alpha.
    void Blend(const Bitmap& source, int x, int y);
    void Premultiply();
    void Unpremultiply();
    void FlipVertically();

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace tandix
