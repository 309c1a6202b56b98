#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "economy/catalogue/looks/Coat.h"

namespace tandix {

/// What is wrong with a line of the catalogue's files. Whoever reads the file catches it and adds the line number.
struct CatalogueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One picture of a look, and the paint on its main colour.
struct LookPart {
    enum class Source { Emoji, Text, Drawing, Model };

    Source source = Source::Emoji;
    std::string name;
    std::optional<Coat> coat;  // none keeps the picture's own colours
};

/// How a kind of item looks. The notation is described at the top of assets/catalogue/items.txt.
struct Look {
    /// Where the second picture goes.
    enum class Place { Front, Top, Behind, Beside };

    LookPart main;
    std::optional<LookPart> second;
    Place place = Place::Front;

    /// Throws CatalogueError. Whether the pictures exist is for LookPainter to say.
    static Look Parse(std::string_view notation);
};

}  // namespace tandix
