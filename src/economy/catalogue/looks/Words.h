#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tandix {

/// Reads a line of the catalogue's files word by word. Whatever is missing or unfit throws CatalogueError.
class Words {
public:
    /// The line must outlive the reader.
    explicit Words(std::string_view line) : _rest(line) { SkipSpaces(); }

    bool AtEnd() const { return _rest.empty(); }
    /// Empty at the end.
    std::string_view Peek() const { return _rest.substr(0, _rest.find(' ')); }
    /// `what` names the word in the error.
    std::string_view Next(std::string_view what);
    /// Steps over the next word if it is this one.
    bool Accept(std::string_view word);
    /// All the numbers up to the next word that is none.
    std::vector<float> Numbers();
    void ExpectEnd() const;

private:
    void SkipSpaces();

    std::string_view _rest;
};

/// Hands `read` each line of a catalogue file that is neither empty nor a comment, with its number, and keeps what it
/// throws as "line 12: …" in `errors`.
void ReadLines(std::string_view fileText, std::vector<std::string>& errors,
               const std::function<void(const std::string& line, int lineNumber)>& read);

}  // namespace tandix
