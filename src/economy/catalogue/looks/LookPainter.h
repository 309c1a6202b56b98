#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "economy/catalogue/looks/Look.h"
#include "platform/render/Fonts.h"

namespace tandix {

struct Drawing;
struct DrawingBook;

/// Turns looks into pictures. A painter belongs to one thread.
class LookPainter {
public:
    explicit LookPainter(const DrawingBook& book) : _book(book) {}

    /// Calls `work` for each index below `count`, on several threads with a painter each, and waits for all.
    static void InParallel(size_t count, const std::function<void(size_t index, LookPainter&)>& work);

    /// A square with the look centred in it and a small clear margin. A picture that does not exist shows as a
    /// question mark.
    Bitmap Paint(const Look& look, int size);
    /// The name of a picture that the look needs and that does not exist; empty when there is none.
    std::string FindMissingPicture(const Look& look);

    /// One line of text, cropped to its ink. `fatten` is in pixels.
    Bitmap Lettering(std::string_view text, float pixelsPerEm, const Vec3& color, float fatten = 0);
    /// Every pixel in that colour, keeping its alpha.
    static Bitmap Recoloured(Bitmap picture, const Vec3& color);

private:
    // These crop to the ink. `size` is about how many pixels the longer side will be shown at.
    Bitmap PaintPart(const LookPart& part, int size);
    Bitmap PaintEmoji(std::string_view emoji);
    Bitmap PaintText(const LookPart& part, int size);
    Bitmap PaintDrawing(const Drawing& drawing, const Coat& coat, int size);

    std::string FindMissingPicture(const LookPart& part);
    bool HasPicture(LookPart::Source source, std::string_view name);

    const DrawingBook& _book;
    Fonts _fonts;
};

/// Without the clear rows and columns around it. Empty when all is clear.
Bitmap CroppedToInk(const Bitmap& picture);
/// Scaled so that its longer side has this many pixels.
Bitmap FittedTo(const Bitmap& picture, float longerSide);

}  // namespace tandix
