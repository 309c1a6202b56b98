/*
 * Paints a look as a flat square picture. Paint has PaintPart make each picture, PlaceSecond work
 * out where a second one goes relative to the first, and Compose scale and centre the result.
 * PaintPart replaces a picture that comes out empty by a lettered question mark, so that a missing
 * one still shows. FindMissingPicture looks for such gaps without painting, and InParallel gives
 * each thread a painter of its own, as a painter holds its own fonts.
 */
#include "economy/catalogue/looks/LookPainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/ItemModels.h"
#include "economy/catalogue/looks/Portrait.h"

namespace tandix {
namespace {

// At a side of 160 the look fills 150 pixels, which leaves 5 clear at either end.
constexpr float FilledShare = 15.0f / 16;  // of the square's side
constexpr uint8_t FaintestInk = 24;

/// Characters that read as another one when an item lies turned or face down. Like the balls of a pool table, they
/// are underlined; the bar runs to a knob at the right, so that it also shows which side is the front.
constexpr std::string_view TumblingTwins[] = {"b", "d", "p", "q", "6", "9", "M", "W", "N", "Z"};

/// The letter on that bar, which touches it so that the two blow up as one piece. Only the alpha is drawn.
Bitmap Underlined(const Bitmap& letter, float pixelsPerEm) {
    const float radius = std::max(1.5f, pixelsPerEm * 0.075f);
    const float knob = radius * 1.5f;
    const int overlap = static_cast<int>(std::ceil(pixelsPerEm * 0.03f));
    const float letterWidth = static_cast<float>(letter.Width());
    const float left = letterWidth * 0.3f + radius;
    const float right = letterWidth + knob * 0.5f;
    Bitmap marked(static_cast<int>(std::ceil(right + knob)) + 1,
                  letter.Height() - overlap + static_cast<int>(std::ceil(2 * knob)) + 1);
    marked.Blend(letter, 0, 0);

    const float middleY = static_cast<float>(letter.Height() - overlap) + knob;
    for (int y = 0; y < marked.Height(); ++y) {
        for (int x = 0; x < marked.Width(); ++x) {
            const Vec2 centre{x + 0.5f, y + 0.5f};
            // Clamping x to the bar's ends gives the nearest point of its middle line, so this is
            // the distance to a bar with round ends, negative inside.
            const float toBar = glm::distance(centre, Vec2(std::clamp(centre.x, left, right), middleY)) - radius;
            const float toKnob = glm::distance(centre, Vec2(right, middleY)) - knob;
            // Half covered where the distance is 0, fully from half a pixel inside. The larger
            // alpha wins below, so the letter keeps its own ink.
            const float cover = std::clamp(0.5f - std::min(toBar, toKnob), 0.0f, 1.0f);
            Color32& pixel = marked.At(x, y);
            pixel.a = std::max(pixel.a, static_cast<uint8_t>(std::lround(cover * 255)));
        }
    }
    return marked;
}

/// Where a picture goes, in units of the main picture's longer side, from that picture's top left.
struct Placement {
    Vec2 corner{0};
    Vec2 size{0};
};

Vec2 SizeOf(const Bitmap& picture) {
    return {picture.Width(), picture.Height()};
}

Vec2 SizeWithLongerSide(const Bitmap& picture, float side) {
    // A picture of 40 by 80 with a side of 1 gives 0.5 by 1. It must not be empty, as its longer
    // side is the divisor.
    return SizeOf(picture) * (side / static_cast<float>(std::max(picture.Width(), picture.Height())));
}

/// The ink's centre of gravity, as a share of the picture's size.
Vec2 InkCentre(const Bitmap& picture) {
    Vec2 sum{0};
    // Starts at 1 so that a clear picture does not divide by zero; against the alpha of real ink
    // it hardly counts.
    float weight = 1;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const float alpha = picture.At(x, y).a;
            sum += Vec2(x, y) * alpha;
            weight += alpha;
        }
    }
    return sum / weight / SizeOf(picture);
}

/// How far down the ink starts in a column, both as shares of the picture's size.
float InkTop(const Bitmap& picture, float column) {
    // The search ends half way down, so a column without solid ink in the upper half gives about
    // 0.5.
    const int x = static_cast<int>(column * static_cast<float>(picture.Width() - 1));
    int y = 0;
    while (y < picture.Height() / 2 && picture.At(x, y).a < 128) ++y;
    return static_cast<float>(y) / static_cast<float>(picture.Height());
}

Placement PlaceSecond(const Bitmap& main, const Bitmap& second, Look::Place place) {
    const Vec2 mainSize = SizeWithLongerSide(main, 1);
    const Vec2 inkCentre = InkCentre(main);
    const Vec2 centre = inkCentre * mainSize;
    if (place == Look::Place::Front) {
        // A square main picture gives 0.62, capped to 0.5; one half as wide as high gives 0.31,
        // raised to 0.4.
        const float side = std::clamp(std::min(mainSize.x, mainSize.y) * 0.62f, 0.4f, 0.5f);
        const Vec2 size = SizeWithLongerSide(second, side);
        return {centre + Vec2(0, mainSize.y * 0.05f) - size * 0.5f, size};
    }
    if (place == Look::Place::Beside) {
        const Vec2 size = SizeWithLongerSide(second, 0.64f);
        // With the ink centred in a square the middle lands at 0.8, so a square second picture
        // spans 0.48 to 1.12 and sticks out at the lower right.
        return {glm::mix(centre, mainSize, 0.6f) - size * 0.5f, size};
    }
    const bool behind = place == Look::Place::Behind;
    const Vec2 size = SizeWithLongerSide(second, behind ? 0.9f : 0.62f);
    const float top = InkTop(main, inkCentre.x) * mainSize.y;
    // About three quarters of the second picture rises above the ink found under its middle: with
    // the ink starting at 0, a square one on top spans -0.45 to 0.17 in y. The negative corner is
    // fine, since Compose measures the whole extent.
    return {Vec2(centre.x - size.x / 2, top - size.y * (behind ? 0.76f : 0.72f)), size};
}

/// Draws the layers, first to last, as large as they fit into a square.
Bitmap Compose(const std::vector<std::pair<const Bitmap*, Placement>>& layers, int side) {
    Vec2 low{0};
    Vec2 high{0};
    for (const auto& [picture, placement] : layers) {
        low = glm::min(low, placement.corner);
        high = glm::max(high, placement.corner + placement.size);
    }
    // For an extent of -0.5 to 1 and a side of 160 this gives 150 / 1.5 = 100 pixels per unit. The
    // origin then puts the middle of the extent in the middle of the square.
    const float scale = static_cast<float>(side) * FilledShare / std::max(high.x - low.x, high.y - low.y);
    const Vec2 origin = Vec2(static_cast<float>(side) / 2) - (low + high) * (scale / 2);

    Bitmap square(side, side);
    for (const auto& [picture, placement] : layers) {
        const glm::ivec2 corner = glm::round(origin + placement.corner * scale);
        // At least one pixel, so that a very thin picture does not round away to nothing.
        const glm::ivec2 size = glm::max(glm::round(placement.size * scale), 1.0f);
        square.Blend(picture->Resized(size.x, size.y), corner.x, corner.y);
    }
    return square;
}

}  // namespace

Bitmap CroppedToInk(const Bitmap& picture) {
    glm::ivec2 low(picture.Width(), picture.Height());
    glm::ivec2 high(-1);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y).a < FaintestInk) continue;
            low = {std::min(low.x, x), std::min(low.y, y)};
            high = {std::max(high.x, x), y};
        }
    }
    if (high.x < 0) return {};
    return picture.Cropped({low.x, low.y, high.x - low.x + 1, high.y - low.y + 1});
}

Bitmap FittedTo(const Bitmap& picture, float longerSide) {
    if (picture.IsEmpty()) return {};
    const glm::ivec2 size = glm::max(glm::round(SizeWithLongerSide(picture, longerSide)), 1.0f);
    return picture.Resized(size.x, size.y);
}

void LookPainter::InParallel(size_t count, const std::function<void(size_t, LookPainter&)>& work) {
    constexpr size_t MostThreads = 8;
    constexpr size_t LooksWorthAThread = 4;

    const DrawingBook& book = DrawingBook::Shipped();
    std::atomic<size_t> next = 0;
    // Threads draw indices from the shared counter, so each index is worked on once and a slow
    // look holds up only its own thread. `work` runs on several threads at once and must not
    // throw, as an exception leaving a helper ends the program.
    const auto takeWork = [&] {
        LookPainter painter(book);
        for (size_t index = next++; index < count; index = next++) work(index, painter);
    };

    // The caller counts as one of the threads: 10 looks allow 10 / 4 = 2, so at most one helper
    // starts. With 0, for few looks or an unknown number of cores, the caller does it all.
    const size_t threads =
        std::min<size_t>({std::thread::hardware_concurrency(), MostThreads, count / LooksWorthAThread});
    // Declared last, so that it is destroyed first: that joins the helpers while the counter and
    // the lambda they use still exist.
    std::vector<std::jthread> helpers;
    for (size_t i = 1; i < threads; ++i) helpers.emplace_back(takeWork);
    if (count > 0) takeWork();
}

Bitmap LookPainter::Paint(const Look& look, int size) {
    const Bitmap main = PaintPart(look.main, size);
    const Placement mainPlacement{Vec2(0), SizeWithLongerSide(main, 1)};
    if (!look.second) return Compose({{&main, mainPlacement}}, size);

    // Painted smaller because it is shown smaller: at a size of 160 a square one behind a square
    // main picture ends up about 80 pixels wide, from 106.
    const Bitmap second = PaintPart(*look.second, size * 2 / 3);
    const Placement secondPlacement = PlaceSecond(main, second, look.place);
    if (look.place == Look::Place::Behind) return Compose({{&second, secondPlacement}, {&main, mainPlacement}}, size);
    return Compose({{&main, mainPlacement}, {&second, secondPlacement}}, size);
}

Bitmap LookPainter::PaintPart(const LookPart& part, int size) {
    Bitmap picture;
    switch (part.source) {
        case LookPart::Source::Emoji:
            picture = PaintEmoji(part.name);
            // Only scaled down: enlarging adds no detail, and Compose sets the final size anyway.
            if (std::max(picture.Width(), picture.Height()) > size)
                picture = FittedTo(picture, static_cast<float>(size));
            if (part.coat) part.coat->ApplyTo(picture);
            break;
        case LookPart::Source::Text: picture = PaintText(part, size); break;
        case LookPart::Source::Drawing:
            if (const auto found = _book.drawings.find(part.name); found != _book.drawings.end()) {
                picture = PaintDrawing(found->second, part.coat.value_or(Coat{found->second.mainColor}), size);
            }
            break;
        case LookPart::Source::Model:
            if (const auto model = BuildItemModel(part.name, PortraitSegments)) {
                picture = CroppedToInk(DrawPortrait(*model, nullptr, size));
            }
            break;
    }
    return picture.IsEmpty() ? Lettering("?", static_cast<float>(size), Vec3(1)) : picture;
}

Bitmap LookPainter::PaintEmoji(std::string_view emoji) {
    Bitmap picture = CroppedToInk(_fonts.Emoji(emoji));
    // Turned to straight colours, so that a coat does not take see-through edges for dark ones.
    picture.Unpremultiply();
    return picture;
}

Bitmap LookPainter::PaintText(const LookPart& part, int size) {
    // Several letters are backed by a fat copy of themselves in another shade, which joins them into one piece.
    const float em = static_cast<float>(size) * 1.2f;
    // Counts glyphs, not bytes, so one letter of several bytes can still count as single.
    const bool several = _fonts.Shape(part.name, FontFace::Heavy).size() > 1;
    const Coat coat = part.coat.value_or(Coat{});
    Bitmap letters = Lettering(part.name, several ? em / 2 : em, coat.color, several ? 0 : em * 0.025f);
    // The bar's new pixels have alpha only, so the whole picture is recoloured, and before the
    // pattern, which then covers the bar as well.
    if (std::ranges::count(TumblingTwins, part.name) > 0) letters = Recoloured(Underlined(letters, em), coat.color);
    if (coat.pattern != Coat::Pattern::Plain) coat.ApplyTo(letters);
    if (!several) return letters;

    // The backing contrasts with the letters: light behind dark ones, dark behind the rest.
    const bool isDark = std::max({coat.color.r, coat.color.g, coat.color.b}) < 0.4f;
    Bitmap backing = Lettering(part.name, em / 2, Shade(coat.color, isDark ? 0.95f : -0.55f), em * 0.07f);
    backing.Blend(letters, (backing.Width() - letters.Width()) / 2, (backing.Height() - letters.Height()) / 2);
    return backing;
}

Bitmap LookPainter::Lettering(std::string_view text, float pixelsPerEm, const Vec3& color, float fatten) {
    const std::vector<ShapedGlyph> glyphs = _fonts.Shape(text, FontFace::Heavy);
    // In ems, like the advances. The extra one leaves half an em free at each end for ink that
    // reaches past its glyph's advance, and cropping removes what is unused.
    float width = 1;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance;

    Bitmap line(static_cast<int>(width * pixelsPerEm), static_cast<int>(pixelsPerEm * 1.7f));
    Vec2 pen = Vec2(0.5f, 1.2f) * pixelsPerEm;
    for (const ShapedGlyph& glyph : glyphs) {
        const GlyphImage image = _fonts.Rasterize(glyph.face, glyph.id, pixelsPerEm, fatten);
        // The bearing counts up from the baseline while rows count down, hence the minus. The pen
        // keeps its fraction, so rounding errors do not add up along the line.
        line.Blend(image.bitmap, static_cast<int>(pen.x) + image.bearing.x, static_cast<int>(pen.y) - image.bearing.y);
        pen.x += glyph.advance * pixelsPerEm;
    }

    return Recoloured(CroppedToInk(line), color);
}

Bitmap LookPainter::Recoloured(Bitmap picture, const Vec3& color) {
    const Color32 ink = ToPixel(color, 1);
    for (Color32& pixel : picture.Pixels()) pixel = {ink.r, ink.g, ink.b, pixel.a};
    return picture;
}

std::string LookPainter::FindMissingPicture(const Look& look) {
    // Reports one name at a time: the second picture is looked at only when the main one is
    // complete.
    const std::string missing = FindMissingPicture(look.main);
    return missing.empty() && look.second ? FindMissingPicture(*look.second) : missing;
}

std::string LookPainter::FindMissingPicture(const LookPart& part) {
    if (!HasPicture(part.source, part.name)) return part.name;
    if (part.source != LookPart::Source::Drawing) return {};
    // The lookup cannot fail here, as HasPicture has just found the name. A drawing can lack a
    // picture too, through the emoji and letters stamped on it.
    for (const DrawingShape& shape : _book.drawings.find(part.name)->second.shapes) {
        const auto source = shape.form == DrawingShape::Form::Emoji ? LookPart::Source::Emoji : LookPart::Source::Text;
        if (!shape.text.empty() && !HasPicture(source, shape.text)) return shape.text;
    }
    return {};
}

bool LookPainter::HasPicture(LookPart::Source source, std::string_view name) {
    if (source == LookPart::Source::Drawing) return _book.drawings.contains(name);
    if (source == LookPart::Source::Model) return BuildItemModel(name, LightModelSegments).has_value();

    // Lettering is one colour and of any size, which the emoji face cannot give.
    const bool wantsEmoji = source == LookPart::Source::Emoji;
    const std::vector<ShapedGlyph> glyphs = _fonts.Shape(name, wantsEmoji ? FontFace::Emoji : FontFace::Heavy);
    // Glyph 0 is a font's sign for a missing character; a glyph from the wrong face is refused as
    // well.
    return std::ranges::all_of(glyphs, [&](const ShapedGlyph& glyph) {
        return glyph.id != 0 && (glyph.face == FontFace::Emoji) == wantsEmoji;
    });
}

}  // namespace tandix
