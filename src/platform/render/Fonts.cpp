/*
 * Turns UTF-8 text into positioned glyphs and glyphs into pictures. Shape splits text into
 * clusters with utf8proc, chooses a face for each, and has HarfBuzz shape each run of one face;
 * Rasterize then draws a resulting id with FreeType. The public constructor opens all faces for
 * both libraries, while ForDrawing leaves FreeType faces until first use and makes no shapers, so
 * Shape and Emoji need the former. Calls share the buffer, stroker and face sizes, so they must
 * not overlap on one object.
 */
#include "platform/render/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>
#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/runtime/Log.h"

namespace tandix {
namespace {

struct FaceFile {
    const char* path;
    const char* package;
};

// In the order of FontFace.
constexpr std::array<FaceFile, 4> FaceFiles{{
    {"opentype/mplus/Mplus1-Black.otf", "fonts-mplus"},
    {"opentype/mplus/Mplus1-Bold.otf", "fonts-mplus"},
    {"truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
}};

constexpr int32_t Replacement = 0xFFFD;
constexpr int32_t EmojiSelector = 0xFE0F;
constexpr int32_t Keycap = 0x20E3;
// Characters from here on ask for the emoji face by themselves; lower ones, such as the heart
// U+2764, need the selector after them.
constexpr int32_t FirstPictograph = 0x1F000;

/// What a reader takes for one character: a letter with its accents, or a whole emoji sequence.
struct Cluster {
    // In bytes, not characters.
    size_t length = 0;
    int32_t first = 0;
    bool asksForEmoji = false;
};

// The letter e with a combining accent U+0301 is one cluster of 3 bytes. The digit 1 with the
// selector and keycap is one of 7 bytes that asks for emoji. Text that is not empty yields at
// least one byte, which keeps the loop in Shape moving.
Cluster ReadCluster(std::string_view text) {
    Cluster cluster;
    int32_t previous = 0;
    // Carries what the break rules must remember beyond one pair of characters, as for flags made
    // of two letters.
    int32_t state = 0;
    while (cluster.length < text.size()) {
        int32_t code = 0;
        const auto* bytes = reinterpret_cast<const uint8_t*>(text.data() + cluster.length);
        auto read = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - cluster.length), &code);
        if (read <= 0) {
            // A malformed byte is skipped alone and read as the replacement character, so reading
            // goes on.
            read = 1;
            code = Replacement;
        }
        if (cluster.length == 0) {
            cluster.first = code;
        } else if (utf8proc_grapheme_break_stateful(previous, code, &state)) {
            break;
        }
        cluster.asksForEmoji |= code == EmojiSelector || code == Keycap || code >= FirstPictograph;
        cluster.length += static_cast<size_t>(read);
        previous = code;
    }
    return cluster;
}

Bitmap ToBitmap(const FT_Bitmap& source) {
    const bool coloured = source.pixel_mode == FT_PIXEL_MODE_BGRA;
    Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < bitmap.Height(); ++y) {
        const uint8_t* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < bitmap.Width(); ++x) {
            const uint8_t* p = row + (coloured ? x * 4 : x);
            // FreeType stores coloured glyphs as premultiplied BGRA, hence the swapped channels
            // and the Unpremultiply below. Others hold one byte of coverage, which becomes the
            // alpha of white.
            bitmap.At(x, y) = coloured ? Color32{p[2], p[1], p[0], p[3]} : Color32{255, 255, 255, *p};
        }
    }
    if (coloured) bitmap.Unpremultiply();
    return bitmap;
}

}  // namespace

struct Fonts::Library {
    FT_Library freeType = nullptr;
    FT_Stroker stroker = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    std::array<FT_Face, FaceFiles.size()> faces{};
    std::array<hb_font_t*, FaceFiles.size()> shapers{};
    std::string folder;  // where a face not read yet is read from

    ~Library() {
        for (hb_font_t* shaper : shapers) hb_font_destroy(shaper);
        hb_buffer_destroy(buffer);
        // The stroker must go before the library that made it. FT_Done_FreeType also closes the
        // faces, so they are not freed one by one.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(freeType);
    }

    FT_Face Face(FontFace face) {
        const auto index = static_cast<size_t>(face);
        // The folder is set only for ForDrawing; otherwise the constructor has already opened each
        // face.
        if (!faces[index] && !folder.empty()) OpenFace(index, folder + "/" + FaceFiles[index].path);
        return faces[index];
    }

    bool OpenFace(size_t index, const std::string& path) {
        if (FT_New_Face(freeType, path.c_str(), 0, &faces[index]) != 0) return false;
        // The emoji face holds bitmaps of fixed sizes, so one is selected here and Rasterize sets
        // none.
        if (static_cast<FontFace>(index) == FontFace::Emoji) FT_Select_Size(faces[index], 0);
        return true;
    }

    bool Open(size_t index, const std::string& path) {
        if (!OpenFace(index, path)) return false;
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        shapers[index] = hb_font_create(face);
        // The font keeps its own reference to the face, and the face to the blob, so the local
        // ones can be dropped.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
        return true;
    }

    // Only the cluster's first character is looked up. If no face has it, the wanted one is
    // returned and its missing-glyph shape stands in.
    FontFace Choose(const Cluster& cluster, FontFace wanted) {
        const auto has = [&](FontFace face) { return FT_Get_Char_Index(Face(face), cluster.first) != 0; };
        if (cluster.asksForEmoji && has(FontFace::Emoji)) return FontFace::Emoji;
        for (FontFace face : {wanted, FontFace::Emoji, FontFace::Fallback}) {
            if (has(face)) return face;
        }
        return wanted;
    }

    void ShapeRun(std::string_view text, size_t start, size_t end, FontFace face, std::vector<ShapedGlyph>& out) {
        if (start == end) return;
        hb_font_t* shaper = shapers[static_cast<size_t>(face)];
        hb_buffer_clear_contents(buffer);
        // HarfBuzz gets the whole text with the run's range, so it sees the neighbouring
        // characters and its cluster numbers are byte offsets into the whole text.
        hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), static_cast<unsigned>(start),
                           static_cast<int>(end - start));
        hb_buffer_guess_segment_properties(buffer);
        hb_shape(shaper, buffer, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
        // Positions come in font units by default, so an advance of 500 in a face of 1000 units
        // per em becomes 0.5, whatever the pixel size.
        const auto em = static_cast<float>(hb_face_get_upem(hb_font_get_face(shaper)));
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, codepoint holds a glyph id, which suits FreeType because both
            // libraries read the same font file.
            out.push_back({face, infos[i].codepoint, infos[i].cluster, static_cast<float>(places[i].x_advance) / em,
                           glm::vec2(places[i].x_offset, places[i].y_offset) / em});
        }
    }
};

Fonts::Fonts(const std::string& folder) : _folder(folder), _library(std::make_unique<Library>()) {
    FT_Init_FreeType(&_library->freeType);
    FT_Stroker_New(_library->freeType, &_library->stroker);
    for (size_t i = 0; i < FaceFiles.size(); ++i) {
        const std::string path = folder + "/" + FaceFiles[i].path;
        if (!_library->Open(i, path)) {
            throw FatalError("The font " + path + " cannot be read: install the package " + FaceFiles[i].package);
        }
    }
}

Fonts::Fonts(const std::string& folder, ForDrawingOnly) : _folder(folder), _library(std::make_unique<Library>()) {
    FT_Init_FreeType(&_library->freeType);
    FT_Stroker_New(_library->freeType, &_library->stroker);
    _library->folder = folder;
}

std::unique_ptr<Fonts> Fonts::ForDrawing(const std::string& folder) {
    return std::unique_ptr<Fonts>(new Fonts(folder, ForDrawingOnly{}));
}

Fonts::~Fonts() = default;

Bitmap Fonts::Emoji(std::string_view sequence) {
    std::vector<ShapedGlyph> glyphs;
    _library->ShapeRun(sequence, 0, sequence.size(), FontFace::Emoji, glyphs);
    // Id 0 is the missing glyph. For a sequence the font joins into one glyph, the first glyph is
    // the whole picture.
    if (glyphs.empty() || glyphs.front().id == 0) return {};
    return Rasterize(FontFace::Emoji, glyphs.front().id, 0).bitmap;
}

Bitmap Fonts::Glyph(std::string_view character, int pixelSize, FontFace face) {
    const int32_t code = ReadCluster(character).first;
    for (FontFace candidate : {face, FontFace::Fallback}) {
        if (const uint32_t id = FT_Get_Char_Index(_library->Face(candidate), code)) {
            return Rasterize(candidate, id, static_cast<float>(pixelSize)).bitmap;
        }
    }
    return {};
}

std::vector<ShapedGlyph> Fonts::Shape(std::string_view text, FontFace face) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    size_t runStart = 0;
    FontFace runFace = face;
    for (size_t at = 0; at < text.size();) {
        const Cluster cluster = ReadCluster(text.substr(at));
        // Choosing starts from the requested face each time, so text returns to it after an emoji.
        // With "Hi", a four-byte emoji and "!", the runs are bytes 0 to 2, 2 to 6 and 6 to 7.
        if (const FontFace chosen = _library->Choose(cluster, face); chosen != runFace) {
            _library->ShapeRun(text, runStart, at, runFace, glyphs);
            runStart = at;
            runFace = chosen;
        }
        at += cluster.length;
    }
    // The loop closes a run only when the face changes, so the last one is still open here.
    _library->ShapeRun(text, runStart, text.size(), runFace, glyphs);
    return glyphs;
}

GlyphImage Fonts::Rasterize(FontFace face, uint32_t id, float pixelSize, float outline) {
    FT_Face source = _library->Face(face);
    const bool emoji = face == FontFace::Emoji;
    // FreeType counts in 64ths of a point, and at 72 dots per inch a point is a pixel: 12.5 pixels
    // become 800.
    if (!emoji) FT_Set_Char_Size(source, 0, std::lround(std::max(pixelSize, 1.0f) * 64), 72, 72);

    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(source, id, emoji ? FT_LOAD_COLOR : FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    if (FT_Get_Glyph(source->glyph, &glyph) != 0) return {};
    if (outline > 0 && !emoji) {
        FT_Stroker_Set(_library->stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, grown by the outline's width on each side and
        // filled when drawn.
        FT_Glyph_StrokeBorder(&glyph, _library->stroker, false, true);
    }

    GlyphImage image;
    // On success this frees the outline glyph and puts the bitmap glyph in its place; on failure
    // the old one stays. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        image = {ToBitmap(drawn->bitmap), {drawn->left, drawn->top}};
    }
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace tandix
