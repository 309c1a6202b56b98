#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/Bitmap.h"
#include "platform/ui/Image.h"

namespace tandix {

/// Reads each named picture once, and draws it at any size. One that is missing is logged and stays blank.
class ImageLibrary {
public:
    /// What a picture is drawn from. Once read it never changes nor moves, so any thread may draw it.
    struct Source {
        std::string svg;
        Bitmap bitmap;
        Vec2 shape{1};
    };

    /// Its own width and height, of which only the ratio matters.
    Vec2 Shape(const Image& image);
    Bitmap Render(const Image& image, glm::ivec2 pixels) { return Render(Find(image), pixels); }
    /// Read on the main thread only.
    const Source& Find(const Image& image);
    static Bitmap Render(const Source& source, glm::ivec2 pixels);

private:
    static Source Load(const Image& image);

    std::unordered_map<std::string, Source> _sources;
};

}  // namespace tandix
