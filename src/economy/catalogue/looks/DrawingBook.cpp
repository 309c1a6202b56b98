/*
 * Reads the drawings' notation into a DrawingBook. Parse handles the text line by line: one that
 * doesn't start with a space opens a drawing through ReadHeading, and an indented one adds shapes
 * to the drawing opened last through ReadShapes. ReadShape looks its word up in ShapeWords, whose
 * functions turn the plain numbers into points and a radius. Notation that breaks a rule throws a
 * CatalogueError.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/Look.h"
#include "economy/catalogue/looks/Words.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

using Form = DrawingShape::Form;
using Numbers = std::span<const float>;
using Points = std::vector<Vec2>;

constexpr float PageMiddle = 50;

Points Pairs(Numbers numbers) {
    if (numbers.size() % 2 != 0) throw CatalogueError("a point lacks its second number");
    Points points;
    for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

/// Cuts every corner twice over. An open path keeps its ends.
Points Smoothed(Points path, bool closed) {
    for (int round = 0; round < 2; ++round) {
        Points cut;
        if (!closed) cut.push_back(path.front());
        for (size_t i = 0; i + (closed ? 0 : 1) < path.size(); ++i) {
            // The remainder joins the last point to the first, which only a closed path gets to.
            const Vec2 next = path[(i + 1) % path.size()];
            cut.push_back(glm::mix(path[i], next, 0.25f));
            cut.push_back(glm::mix(path[i], next, 0.75f));
        }
        if (!closed) cut.push_back(path.back());
        path = std::move(cut);
    }
    return path;
}

/// The outline of a solid turned about the page's middle, from (y, half width) pairs.
Points Turned(const Points& profile) {
    Points outline;
    for (const Vec2 step : profile) outline.emplace_back(PageMiddle + step.y, step.x);
    // Goes back up the left side in reverse order, so the outline is one loop that doesn't cross
    // itself halfway. The pair (20, 15) gives (65, 20) on the right and (35, 20) here.
    for (size_t i = profile.size(); i-- > 0;) outline.emplace_back(PageMiddle - profile[i].y, profile[i].x);
    return outline;
}

// Takes the centre, two radii and the number of tips. Five tips make ten outline points 36 degrees
// apart, alternating between the radii and starting straight above the centre, as y runs down. A
// count below 1 gives no points, which ReadShape rejects.
Points Star(Numbers n) {
    Points outline;
    for (int i = 0; i < static_cast<int>(n[4]) * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / n[4];
        outline.push_back(Vec2(n[0], n[1]) + Vec2(std::sin(angle), -std::cos(angle)) * n[2 + i % 2]);
    }
    return outline;
}

// One word of the notation and how its numbers are read. ReadShape checks `leastNumbers` before it
// calls either function, so they may index up to that count without checking.
struct ShapeWord {
    std::string_view word;
    Form form;
    size_t leastNumbers;
    Points (*points)(Numbers);
    float (*radius)(Numbers);
};

constexpr auto FirstFour = [](Numbers n) { return Pairs(n.first(4)); };
constexpr auto FirstTwo = [](Numbers n) { return Pairs(n.first(2)); };
constexpr auto AfterFirst = [](Numbers n) { return Pairs(n.subspan(1)); };
constexpr auto HalfOfFirst = [](Numbers n) { return n.front() / 2; };
constexpr auto HalfOfLast = [](Numbers n) { return n.back() / 2; };
constexpr auto Sharp = [](Numbers) { return 0.0f; };
// Grows a polygon by one unit, which rounds its corners.
constexpr auto Soft = [](Numbers) { return 1.0f; };

// Widths are halved because a shape's radius reaches to each side: a line of width 6 gets radius
// 3. An oval may have three numbers, where the last serves as both radii and makes a circle. The
// least counts for polygon, curve and blob ensure three points.
constexpr ShapeWord ShapeWords[] = {
    {"box", Form::Box, 5, FirstFour, [](Numbers n) { return n[4]; }},
    {"oval", Form::Oval, 3, [](Numbers n) { return Points{{n[0], n[1]}, {n[2], n.back()}}; }, Sharp},
    {"ring", Form::Ring, 5, FirstFour, HalfOfLast},
    {"line", Form::Line, 5, AfterFirst, HalfOfFirst},
    {"curve", Form::Line, 7, [](Numbers n) { return Smoothed(AfterFirst(n), false); }, HalfOfFirst},
    {"polygon", Form::Polygon, 7, AfterFirst, [](Numbers n) { return n.front(); }},
    {"blob", Form::Polygon, 6, [](Numbers n) { return Smoothed(Pairs(n), true); }, Sharp},
    {"taper", Form::Polygon, 4, [](Numbers n) { return Turned(Pairs(n)); }, Soft},
    {"turned", Form::Polygon, 6, [](Numbers n) { return Turned(Smoothed(Pairs(n), false)); }, Soft},
    {"star", Form::Polygon, 5, Star, Soft},
    {"emoji", Form::Emoji, 3, FirstTwo, HalfOfLast},
    {"text", Form::Text, 3, FirstTwo, HalfOfLast},
};

Vec3 ReadPaletteColor(Words& words) {
    const std::string_view name = words.Next("a colour");
    if (const auto color = PaletteColor(name)) return *color;
    throw CatalogueError(fmt::format("'{}' is not a colour", name));
}

// Light, dark and main leave `color` unset, so the shape follows the drawing's main colour. Any
// other word must be in the palette.
void ReadShapeColor(Words& words, DrawingShape& shape) {
    if (words.Accept("light")) {
        shape.shade = 0.32f;
    } else if (words.Accept("dark")) {
        shape.shade = -0.26f;
    } else if (!words.Accept("main")) {
        shape.color = ReadPaletteColor(words);
    }
}

// The parts come in a fixed order: mode, shape, text to show, numbers, colour. An example is
// "paint oval 50 50 20 dark".
DrawingShape ReadShape(Words& words) {
    DrawingShape shape;
    if (words.Accept("paint")) shape.mode = DrawingShape::Mode::Paint;
    if (words.Accept("cut")) shape.mode = DrawingShape::Mode::Cut;

    const std::string_view word = words.Next("a shape");
    const auto* entry = std::ranges::find(ShapeWords, word, &ShapeWord::word);
    if (entry == std::end(ShapeWords)) throw CatalogueError(fmt::format("'{}' is not a shape", word));
    shape.form = entry->form;
    if (shape.form == Form::Emoji || shape.form == Form::Text) shape.text = words.Next("what to show");

    const std::vector<float> numbers = words.Numbers();
    // Must come before the table's functions run, as they read numbers by position.
    if (numbers.size() < entry->leastNumbers) throw CatalogueError(fmt::format("too few numbers for '{}'", word));
    shape.points = entry->points(numbers);
    shape.radius = entry->radius(numbers);
    // Bounds and PathDistance read the first point, so an empty shape must not get into a drawing.
    if (shape.points.empty()) throw CatalogueError("the shape is empty");
    // A cut only removes and an emoji has its own colours, so a colour word after either is left
    // unread here.
    if (shape.mode != DrawingShape::Mode::Cut && shape.form != Form::Emoji) ReadShapeColor(words, shape);
    return shape;
}

DrawingShape Mirrored(DrawingShape shape) {
    const bool hasRadii = shape.form == Form::Oval || shape.form == Form::Ring;
    // The second point of an oval or ring holds its radii, which a reflection leaves alone.
    for (Vec2& point : std::span(shape.points).first(hasRadii ? 1 : shape.points.size())) {
        point.x = 2 * PageMiddle - point.x;
    }
    // Reflection turns x from 10..30 into 90..70. The swap restores 70..90, because BoxDistance
    // and Bounds expect the lower corner first.
    if (shape.form == Form::Box) std::swap(shape.points[0].x, shape.points[1].x);
    return shape;
}

void ReadShapes(std::string_view line, Drawing& drawing) {
    for (const std::string& notation : text::Split(line, ';')) {
        Words words(notation);
        drawing.shapes.push_back(ReadShape(words));
        // The copy follows its original directly, so both lie at the same level among the
        // drawing's shapes.
        if (words.Accept("mirrored")) drawing.shapes.push_back(Mirrored(drawing.shapes.back()));
        words.ExpectEnd();
    }
}

Drawing& ReadHeading(std::string_view line, DrawingBook& book) {
    Words words(line);
    // A repeated name leaves the first drawing as it was and throws.
    const auto [entry, isNew] = book.drawings.try_emplace(std::string(words.Next("a name")));
    if (!isNew) throw CatalogueError(fmt::format("'{}' is drawn twice", entry->first));
    Drawing& drawing = entry->second;
    drawing.mainColor = ReadPaletteColor(words);
    if (words.Accept("tilted")) {
        const std::vector<float> angle = words.Numbers();
        if (angle.size() != 1) throw CatalogueError("'tilted' takes one angle");
        drawing.tiltDegrees = angle.front();
    }
    words.ExpectEnd();
    return drawing;
}

}  // namespace

DrawingBook DrawingBook::Parse(std::string_view fileText) {
    DrawingBook book;
    // Points into the map, whose elements keep their address when others are added. Indented lines
    // ahead of the first heading find it null and are ignored.
    Drawing* current = nullptr;
    ReadLines(fileText, book.errors, [&](const std::string& line, int) {
        if (!line.starts_with(' ')) {
            current = &ReadHeading(line, book);
        } else if (current) {
            ReadShapes(line, *current);
        }
    });
    return book;
}

const DrawingBook& DrawingBook::Shipped() {
    // Built once, even if several threads ask at the same time. Later calls return the same book.
    static const DrawingBook book = Parse(Files::ReadAsset("catalogue/drawings.txt").value_or(""));
    return book;
}

}  // namespace tandix
