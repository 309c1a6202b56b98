#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Styles.h"

namespace tandix {

/// A stretch of text in one look, or one inline picture.
struct TextRun {
    std::string text;
    std::string picture;
    std::optional<Color> color;  // in place of the style's fill
    float size = 0;
    bool heavy = false;
};

/// Splits text at its tags. What only looks like a tag stays text; a closing tag too many is dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace tandix
