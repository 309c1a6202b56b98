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

std::string Arguments::Word() {
    const std::string rest = Rest();
    const size_t end = std::min(rest.find_first_of(Blanks), rest.size());
    _rest = rest.substr(end);
    return rest.substr(0, end);
}

int Arguments::Int() {
    return ParseNumber<int>(Word());
}

double Arguments::Number() {
    return ParseNumber<double>(Word());
}

Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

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

}  // namespace tandix
