#pragma once

#include <string>
#include <vector>

#include "platform/render/Fonts.h"
#include "platform/ui/text/RichText.h"

namespace tandix {

class Painter;

/// A text shaped once, which can then be broken into lines for any box.
class TextLayout {
public:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        float fontSize = 0;  // the largest in it
    };

    /// The text set in one box. Lines are measured before `scale`.
    struct Setting {
        std::vector<Line> lines;
        Vec2 size{0};
        float scale = 1;
        bool splitsWord = false;
        bool endsInEllipsis = false;
        bool fits = true;
    };

    TextLayout(std::string_view text, const TextStyle& style, bool plain);

    const std::string& ShownText() const { return _shown; }
    /// At the largest scale that fits. `maxLines` 0 means any number.
    Setting Set(Vec2 box, int maxLines) const;
    void Draw(Painter& painter, const Setting& setting, const Box& area, Align align, const TextStyle& style) const;
    /// Where the lines lie inside the area.
    static Box Block(const Setting& setting, const Box& area, Align align);
    /// The middle of the last line's right end.
    static Vec2 EndOfText(const Setting& setting, const Box& area, Align align);

private:
    enum class Kind : uint8_t { Letter, Space, Newline, Picture };
    enum class Pass { Shadow, Outline, Fill };

    struct Glyph {
        ShapedGlyph shape;
        size_t run = 0;
        float width = 0;
        Kind kind = Kind::Letter;
    };

    void AddRun(size_t index);
    Setting Wrap(float width, float scale) const;
    Line NextLine(size_t first, float width, size_t& next, bool& splitsWord) const;
    void Truncate(Setting& setting, Vec2 box, int maxLines) const;
    void Resize(Setting& setting) const;
    void DrawGlyph(Painter& painter, const Glyph& glyph, Vec2 pen, float scale, Pass pass,
                   const TextStyle& style) const;

    std::vector<TextRun> _runs;
    std::vector<Glyph> _glyphs;
    Glyph _ellipsis;
    std::string _shown;
    float _fontSize = 0;
    float _outline = 0;  // units
    bool _plain = false;
};

}  // namespace tandix
