/*
 * Reads a look's notation from left to right, one word at a time, with no step back. Look::Parse
 * reads either a model or a picture, to which a plus sign adds a second picture and its place;
 * each picture may be followed by a coat. A word that fits none of the choices ends the parse with
 * a CatalogueError.
 */
#include "economy/catalogue/looks/Look.h"

#include <fmt/core.h>

#include "economy/catalogue/looks/Words.h"

namespace tandix {
namespace {

constexpr std::pair<std::string_view, Coat::Pattern> Patterns[] = {
    {"stripes", Coat::Pattern::Stripes}, {"bands", Coat::Pattern::Bands},   {"dots", Coat::Pattern::Dots},
    {"checks", Coat::Pattern::Checks},   {"zigzag", Coat::Pattern::Zigzag},
};

constexpr std::pair<std::string_view, Look::Place> Places[] = {
    {"front", Look::Place::Front},
    {"top", Look::Place::Top},
    {"behind", Look::Place::Behind},
    {"beside", Look::Place::Beside},
};

template <class T, size_t Count>
T ReadChoice(Words& words, const std::pair<std::string_view, T> (&choices)[Count], std::string_view what) {
    const std::string_view word = words.Next(what);
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw CatalogueError(fmt::format("'{}' is not {}", word, what));
}

// Looks at the next word without taking it, so that a word that is no colour is left for the
// caller, such as the plus sign or a place. In "red with white dots" the accent comes before the
// pattern, though Coat stores it after.
std::optional<Coat> ReadCoat(Words& words) {
    if (words.Accept("rainbow")) return Coat{.pattern = Coat::Pattern::Rainbow};
    const auto color = PaletteColor(words.Peek());
    if (!color) return std::nullopt;
    words.Next("a colour");
    if (!words.Accept("with")) return Coat{*color};

    const std::string_view accentName = words.Next("a colour");
    const auto accent = PaletteColor(accentName);
    if (!accent) throw CatalogueError(fmt::format("'{}' is not a colour", accentName));
    return Coat{*color, ReadChoice(words, Patterns, "a pattern"), *accent};
}

LookPart ReadPart(Words& words) {
    const std::string_view word = words.Next("a picture");
    if (word.size() > 2 && word.starts_with('"') && word.ends_with('"')) {
        return {LookPart::Source::Text, std::string(word.substr(1, word.size() - 2)), ReadCoat(words)};
    }
    // Only the first byte decides: "star" is a drawing, while "Star" and "7" count as emoji.
    const bool isName = word.front() >= 'a' && word.front() <= 'z';
    return {isName ? LookPart::Source::Drawing : LookPart::Source::Emoji, std::string(word), ReadCoat(words)};
}

}  // namespace

Look Look::Parse(std::string_view notation) {
    Words words(notation);
    Look look;
    if (words.Accept("model")) {
        // A model takes neither coat nor second picture; words after its name are left for
        // ExpectEnd.
        look.main = {LookPart::Source::Model, std::string(words.Next("a model")), std::nullopt};
    } else {
        look.main = ReadPart(words);
        if (words.Accept("+")) {
            look.second = ReadPart(words);
            look.place = ReadChoice(words, Places, "a place");
        }
    }
    words.ExpectEnd();
    return look;
}

}  // namespace tandix
