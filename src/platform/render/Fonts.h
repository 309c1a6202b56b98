#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Bitmap.h"

namespace tandix {

enum class FontFace : uint8_t { Heavy, Bold, Fallback, Emoji };

/// One glyph of shaped text. Lengths are in ems.
struct ShapedGlyph {
    FontFace face = FontFace::Heavy;
    uint32_t id = 0;
    uint32_t byte = 0;  // where its character starts in the text
    float advance = 0;
    glm::vec2 offset{0};
};

struct GlyphImage {
    Bitmap bitmap;          // white unless the glyph has colours of its own
    glm::ivec2 bearing{0};  // pixels from the pen to the top left corner, y up
};

/// The game's type faces. Reach the shared set with `Global<Fonts>()`; a worker thread makes its own.
class Fonts {
public:
    static constexpr const char* SystemFolder = "/usr/share/fonts";

    /// Throws `FatalError` when a font cannot be read.
    explicit Fonts(const std::string& folder = SystemFolder);
    ~Fonts();

    /// A set for drawing glyphs on another thread: it reads each face when first asked to draw with it, which keeps
    /// it small, and shapes nothing. Its folder has been read by a whole set already.
    static std::unique_ptr<Fonts> ForDrawing(const std::string& folder);

    /// Where its faces were read from, for another thread's set.
    const std::string& Folder() const { return _folder; }

    /// The colour picture of one emoji sequence: 136 x 128. Empty when the font has none.
    Bitmap Emoji(std::string_view sequence);
    /// One character in white, cropped to its ink, at `pixelSize` pixels to the em. Empty when no face has it.
    Bitmap Glyph(std::string_view character, int pixelSize, FontFace face = FontFace::Heavy);

    /// Shapes UTF-8 text, taking from the emoji and fallback faces what `face` lacks.
    std::vector<ShapedGlyph> Shape(std::string_view text, FontFace face);
    /// Draws a glyph, fattened by `outline` pixels. Emoji come at their one size whatever is asked.
    GlyphImage Rasterize(FontFace face, uint32_t id, float pixelSize, float outline = 0);

private:
    struct ForDrawingOnly {};
    Fonts(const std::string& folder, ForDrawingOnly);

    struct Library;
    std::string _folder;
    std::unique_ptr<Library> _library;
};

}  // namespace tandix
