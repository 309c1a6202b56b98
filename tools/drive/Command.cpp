/*
 * Splits a command line into arguments and holds the tables through which features add commands,
 * state fields and hooks. Each read consumes the front of the remaining text, so a command must
 * read its arguments in the order they are written.
 */
#include "drive/Command.h"

#include <charconv>
#include <cmath>

namespace tandix {
namespace {

constexpr const char* Blanks = " \t\r";

template <class T>
T ParseNumber(const std::string& word) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // A number must fill the whole word, so "12abc" fails. The negated comparison also turns away
    // NaN, which from_chars accepts for doubles and which compares false with everything.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(double(number)) < 1e11)) {
        throw DriverError("not a usable number: " + word);
    }
    return number;
}

}  // namespace

bool Arguments::IsEmpty() const {
    return _rest.find_first_not_of(Blanks) == std::string::npos;
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw DriverError("an argument is missing");
    const std::string rest = std::exchange(_rest, {});
    const size_t first = rest.find_first_not_of(Blanks);
    return rest.substr(first, rest.find_last_not_of(Blanks) - first + 1);
}

std::string Arguments::Text() {
    std::string rest = std::exchange(_rest, {});
    if (rest.starts_with(' ') || rest.starts_with('\t')) rest.erase(0, 1);
    if (rest.ends_with('\r')) rest.pop_back();
    if (rest.empty()) throw DriverError("an argument is missing");
    return rest;
}

// What follows the word is kept as it stands, for `Text`.
std::string Arguments::Word() {
    if (IsEmpty()) throw DriverError("an argument is missing");
    const size_t first = _rest.find_first_not_of(Blanks);
    // With no blank after the word the search gives npos, and the minimum makes the word run to
    // the end.
    const size_t end = std::min(_rest.find_first_of(Blanks, first), _rest.size());
    std::string word = _rest.substr(first, end - first);
    _rest.erase(0, end);
    return word;
}

int Arguments::Int() {
    return ParseNumber<int>(Word());
}

double Arguments::Number() {
    return ParseNumber<double>(Word());
}

Vec2 Arguments::Point() {
    // Read into a variable first, so that x is plainly the earlier word.
    const double x = Number();
    return {x, Number()};
}

// The table is created on first use, because constants in other source files register during
// static initialisation, whose order between files is not fixed.
std::map<std::string, Command::Function>& Command::All() {
    static std::map<std::string, Function> all;
    return all;
}

std::map<std::string, StateField::Function>& StateField::All() {
    static std::map<std::string, Function> all;
    return all;
}

std::vector<LaunchHook::Function>& LaunchHook::All() {
    static std::vector<Function> all;
    return all;
}

std::vector<QuitHook::Function>& QuitHook::All() {
    static std::vector<Function> all;
    return all;
}

}  // namespace tandix
