/*
 * Shapes a text once into glyphs with unscaled widths, then breaks, measures and draws them for a
 * given box. Set tries ever smaller scales; for each of them Wrap calls NextLine until the glyphs
 * run out and Resize adds up the block. If even the last scale does not fit, plain text is cut by
 * Truncate and rich text is returned with `fits` false. Draw takes such a Setting and walks its
 * lines from the top, with y pointing up. A Setting holds indices into the glyphs, so it belongs
 * to the layout that made it.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Global.h"
#include "platform/ui/draw/Painter.h"

namespace tandix {
namespace {

// In ems.
constexpr float LineHeight = 1.24f;
constexpr float CapHeight = 0.73f;
constexpr float PictureSide = 1.2f;
constexpr float PictureAdvance = 1.32f;
constexpr float Leading = 0.2f;  // the air around a line, which a tight box may cut into

constexpr float ShrinkStep = 0.95f;
constexpr float SmallestScale = 0.35f;
constexpr float SmallestFontSize = 20;
/// Below this it is better to split a long word, or to cut a player's text short.
constexpr float SmallestComfortableScale = 0.7f;
constexpr float Tolerance = 0.6f;

FontFace FaceOf(const TextRun& run) {
    return run.heavy ? FontFace::Heavy : FontFace::Bold;
}

// The align value, halved, is the share of the free width left of the line: with 100 units free, a
// value of 1 puts 50 there.
float LineStart(float width, const Box& area, Align align) {
    return area.min.x + (area.Size().x - width) * static_cast<float>(align) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, bool plain)
    : _fontSize(style.size), _outline(style.outline * style.size), _plain(plain) {
    _runs = plain ? std::vector<TextRun>{{.text = std::string(text), .size = style.size, .heavy = style.heavy}}
                  : ParseRichText(text, style);
    for (size_t i = 0; i < _runs.size(); ++i) AddRun(i);
    if (plain) {
        // Shaped for plain text alone, as Truncate is not called for rich text. It points to run
        // 0, which plain text always has.
        const ShapedGlyph dots = Global<Fonts>().Shape("…", FontFace::Fallback).front();
        _ellipsis = {dots, 0, dots.advance * style.size};
    }
}

void TextLayout::AddRun(size_t index) {
    const TextRun& run = _runs[index];
    if (!run.picture.empty()) return _glyphs.push_back({{}, index, run.size * PictureAdvance, Kind::Picture});
    _shown += run.text;
    std::string printable = run.text;
    // Swapping single bytes keeps the length, so that `shape.byte` is valid in both strings: the
    // original tells a newline from other control characters, which count as spaces. The unsigned
    // type keeps bytes of multi-byte characters from looking negative.
    std::ranges::replace_if(printable, [](unsigned char c) { return c < ' '; }, ' ');
    for (const ShapedGlyph& shape : Global<Fonts>().Shape(printable, FaceOf(run))) {
        const Kind kind = run.text[shape.byte] == '\n'   ? Kind::Newline
                          : printable[shape.byte] == ' ' ? Kind::Space
                                                         : Kind::Letter;
        _glyphs.push_back({shape, index, shape.advance * run.size, kind});
    }
}

// Takes glyphs from `first` until one no longer fits, then falls back to the last space. With
// glyphs 10 wide and a width of 40, "ab cd" overflows at d, so the line is "ab", 20 wide, and
// `next` points to c. Spaces at a break belong to neither line.
TextLayout::Line TextLayout::NextLine(size_t first, float width, size_t& next, bool& splitsWord) const {
    Line line{first, first};  // up to its last letter so far
    std::optional<Line> atLastSpace;
    float pen = 0;
    for (next = first; next < _glyphs.size(); ++next) {
        const Glyph& glyph = _glyphs[next];
        if (glyph.kind == Kind::Newline) break;
        pen += glyph.width;
        if (glyph.kind == Kind::Space) {
            // The line as it stood before the space, so trailing spaces add nothing to its width.
            // Spaces at the very start offer no break.
            if (line.end > first) atLastSpace = line;
        } else if (pen > width && line.end > first) {
            splitsWord |= !atLastSpace;
            line = atLastSpace.value_or(line);
            // Stops at the latest at the glyph that overflowed, which is not a space.
            for (next = line.end; _glyphs[next].kind == Kind::Space;) ++next;
            return line;
        } else {
            line = {first, next + 1, pen, std::max(line.fontSize, _runs[glyph.run].size)};
        }
    }
    // Steps over the newline, or past the end, which is what stops Wrap.
    ++next;
    // A line without letters is as high as one in the base size.
    if (line.fontSize == 0) line.fontSize = _fontSize;
    return line;
}

TextLayout::Setting TextLayout::Wrap(float width, float scale) const {
    Setting setting{.scale = scale};
    // Lines are measured unscaled, so the box is enlarged instead: a width of 200 at scale 0.5
    // with an outline of 3 leaves 200.6 / 0.5 - 6 = 395.2.
    const float room = (width + Tolerance) / scale - 2 * _outline;
    // Running up to and including the size gives an empty text one line, and a final newline an
    // empty line after it. So there is always a last line.
    for (size_t next = 0; next <= _glyphs.size();)
        setting.lines.push_back(NextLine(next, room, next, setting.splitsWord));
    Resize(setting);
    return setting;
}

void TextLayout::Resize(Setting& setting) const {
    Vec2 size(0);
    for (const Line& line : setting.lines)
        size = {std::max(size.x, line.width + 2 * _outline), size.y + line.fontSize * LineHeight};
    setting.size = size * setting.scale;
}

TextLayout::Setting TextLayout::Set(Vec2 box, int maxLines) const {
    // Rich text may shrink until its base size is 20, but not below 0.35: a size of 40 stops at
    // 0.5, and a size of 20 or less does not shrink.
    const float smallest = _plain ? SmallestComfortableScale : std::max(SmallestScale, SmallestFontSize / _fontSize);
    for (float scale = 1;; scale *= ShrinkStep) {
        Setting setting = Wrap(box.x, scale);
        const bool fewEnough = maxLines == 0 || static_cast<int>(setting.lines.size()) <= maxLines;
        const bool lowEnough = setting.size.y - Leading * _fontSize * scale <= box.y + Tolerance;
        setting.fits = fewEnough && lowEnough && setting.size.x <= box.x + 2 * Tolerance;
        const bool isLast = scale * ShrinkStep < smallest;
        // Splitting a word is put off until the next step would fall below 0.7. The scales 1 to
        // about 0.774 refuse it, and 0.735 allows it.
        const bool maySplit = isLast || scale * ShrinkStep < SmallestComfortableScale;
        if (setting.fits && (!setting.splitsWord || maySplit)) return setting;
        if (!isLast) continue;
        if (_plain) Truncate(setting, box, maxLines);
        return setting;
    }
}

void TextLayout::Truncate(Setting& setting, Vec2 box, int maxLines) const {
    // At least one line is kept, even in a box too low for it. The leading counts as spare room: a
    // height of 100 at scale 0.735 and size 40 gives (3.40 + 0.2) / 1.24, so 2 lines.
    const int fitting = std::max(1, FloorToInt((box.y / setting.scale / _fontSize + Leading) / LineHeight));
    const auto kept = static_cast<size_t>(maxLines > 0 ? std::min(maxLines, fitting) : fitting);
    if (setting.lines.size() <= kept) return;
    setting.lines.resize(kept);

    Line& last = setting.lines.back();
    const float room = box.x / setting.scale - 2 * _outline;
    // Room for the ellipsis is set aside first. The line is then filled again from its start, this
    // time past word breaks, but not past a newline.
    last.width = _ellipsis.width;
    for (last.end = last.first; last.end < _glyphs.size(); ++last.end) {
        if (_glyphs[last.end].kind == Kind::Newline || last.width + _glyphs[last.end].width > room) break;
        last.width += _glyphs[last.end].width;
    }
    setting.endsInEllipsis = setting.fits = true;
    Resize(setting);
}

Box TextLayout::Block(const Setting& setting, const Box& area, Align align) {
    const float left = LineStart(setting.size.x, area, align);
    const float middle = area.Center().y;
    return {{left, middle - setting.size.y / 2}, {left + setting.size.x, middle + setting.size.y / 2}};
}

Vec2 TextLayout::EndOfText(const Setting& setting, const Box& area, Align align) {
    const Line& last = setting.lines.back();
    // Without the outline, so this is where the letters end.
    const float width = last.width * setting.scale;
    return {LineStart(width, area, align) + width,
            area.Center().y - (setting.size.y - last.fontSize * LineHeight * setting.scale) / 2};
}

void TextLayout::Draw(Painter& painter, const Setting& setting, const Box& area, Align align,
                      const TextStyle& style) const {
    const float scale = setting.scale;
    // Whole passes one after another, so that no outline or shadow falls on the fill of a
    // neighbouring glyph or line.
    for (Pass pass : {Pass::Shadow, Pass::Outline, Pass::Fill}) {
        if ((pass == Pass::Shadow && style.shadow == 0) || (pass == Pass::Outline && style.outline == 0)) continue;
        // Raised by half the shadow's offset, so that letters and shadow together are centred.
        float top = area.Center().y + setting.size.y / 2 + style.shadow * style.size * scale / 2;
        for (const Line& line : setting.lines) {
            const float size = line.fontSize * scale;
            // The baseline lies (1.24 + 0.73) / 2 = 0.985 ems below the line's top, which leaves
            // 0.255 ems of air both above the capitals and below the baseline.
            Vec2 pen(LineStart((line.width + 2 * _outline) * scale, area, align) + _outline * scale,
                     top - size * (LineHeight + CapHeight) / 2);
            pen = painter.Snap(pen);
            // Before the sight check, so that a skipped line still takes up its height.
            top -= size * LineHeight;
            if (!painter.IsInSight(Box{pen, pen + Vec2(line.width * scale, size)}.Grown(size))) continue;
            for (size_t i = line.first; i < line.end; pen.x += _glyphs[i++].width * scale) {
                DrawGlyph(painter, _glyphs[i], pen, scale, pass, style);
            }
            if (setting.endsInEllipsis && &line == &setting.lines.back())
                DrawGlyph(painter, _ellipsis, pen, scale, pass, style);
        }
    }
}

void TextLayout::DrawGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float scale, Pass pass,
                           const TextStyle& style) const {
    const TextRun& run = _runs[glyph.run];
    const ShapedGlyph& shape = glyph.shape;
    const float size = run.size * scale;
    // Pictures and emoji bring their own colours, so they get no shadow or outline.
    const bool coloured = glyph.kind == Kind::Picture || shape.face == FontFace::Emoji;
    if (glyph.kind == Kind::Space || (coloured && pass != Pass::Fill)) return;

    const Box pictureBox =
        Box::Around(pen + Vec2(glyph.width * scale, size * CapHeight) / 2.0f, Vec2(size * PictureSide));
    if (glyph.kind == Kind::Picture) return painter.DrawImage(run.picture, pictureBox);

    // Rounded to quarter pixels, and at least 1, so that nearly equal sizes share a sprite: 17.1
    // becomes 17, and 17.2 becomes 17.25.
    const float pixels = std::max(std::round(size * painter.Detail() * 4), 4.0f) / 4;
    const float outline = pass == Pass::Fill ? 0 : style.outline * pixels;
    const Sprite sprite = painter.GetAtlas().FindGlyph(
        SpriteKey(shape.face, shape.id, pixels, outline),
        [face = shape.face, id = shape.id, pixels, outline, coloured](Fonts& fonts) {
            GlyphImage image = fonts.Rasterize(face, id, pixels, outline);
            const int side = CeilToInt(pixels * PictureSide);
            if (coloured && side < image.bitmap.Width()) image.bitmap = image.bitmap.Resized(side, side);
            return image;
        },
        painter.IsFaint());
    if (!sprite.texture) return;
    if (coloured) return painter.DrawSprite(sprite, pictureBox, Color::White());

    const float unitsPerPixel = 1 / painter.Detail();
    Vec2 topLeft = pen + shape.offset * size + sprite.bearing * unitsPerPixel;
    if (pass == Pass::Shadow) topLeft.y -= style.shadow * size;
    const Box box{topLeft - Vec2(0, sprite.size.y * unitsPerPixel), topLeft + Vec2(sprite.size.x * unitsPerPixel, 0)};
    // The gradient spans the height of the capitals from the baseline, not the glyph's own box, so
    // that tall and low letters match in colour at the same height.
    const auto fillAt = [&](float y) {
        return Lerp(style.fill.bottom, style.fill.top, (y - pen.y) / (size * CapHeight));
    };
    const Gradient fill = run.color ? Gradient(*run.color) : Gradient(fillAt(box.max.y), fillAt(box.min.y));
    // The clear pixel around the sprite keeps its edge smooth when it lies between pixels.
    const Vec2 rim = 1.0f / sprite.size;
    const Color edge = pass == Pass::Shadow && style.shadowColor.a > 0 ? style.shadowColor : style.outlineColor;
    painter.DrawSprite(sprite, box.Grown(unitsPerPixel), pass == Pass::Fill ? fill : Gradient(edge),
                       {-rim, 1.0f + rim});
}

}  // namespace tandix
