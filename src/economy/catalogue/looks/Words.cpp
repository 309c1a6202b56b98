/*
 * Splits a line into words without copying them, and runs a reader over the lines of a whole text.
 * Between calls the rest of the line is either empty or starts at a word, which is what Peek
 * relies on.
 */
#include "economy/catalogue/looks/Words.h"

#include <fmt/core.h>

#include <algorithm>

#include "economy/catalogue/looks/Look.h"
#include "platform/runtime/Text.h"

namespace tandix {

std::string_view Words::Next(std::string_view what) {
    if (AtEnd()) throw CatalogueError(fmt::format("{} is missing", what));
    const std::string_view word = Peek();
    _rest.remove_prefix(word.size());
    SkipSpaces();
    return word;
}

bool Words::Accept(std::string_view word) {
    if (Peek() != word) return false;
    Next(word);
    return true;
}

// Returns an empty list if the next word is no number, so the caller has to check the count.
std::vector<float> Words::Numbers() {
    std::vector<float> numbers;
    while (const auto number = text::ParseFloat(Peek())) {
        numbers.push_back(*number);
        Next("a number");
    }
    return numbers;
}

void Words::ExpectEnd() const {
    if (!AtEnd()) throw CatalogueError(fmt::format("'{}' is not understood", Peek()));
}

void Words::SkipSpaces() {
    // With only spaces left the search returns npos, and removing more than the size is undefined.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
}

void ReadLines(std::string_view fileText, std::vector<std::string>& errors,
               const std::function<void(const std::string& line, int lineNumber)>& read) {
    int lineNumber = 0;
    for (const std::string& line : text::Split(fileText, '\n')) {
        // Counted before the skip, so that the numbers match the file. A CatalogueError ends only
        // its own line; other exceptions pass through.
        ++lineNumber;
        if (line.empty() || line.starts_with('#')) continue;
        try {
            read(line, lineNumber);
        } catch (const CatalogueError& error) {
            errors.push_back(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
}

}  // namespace tandix
