#pragma once

#include <map>
#include <string>

#include "drive/Driver.h"

// The driver is extended by defining constants of the types below, in a file for the feature concerned.

namespace tandix {

/// The words of a command line after the command's name. Reading one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string text) : _rest(std::move(text)) {}

    std::string Word();
    int Int();
    double Number();
    Vec2 Point();
    /// All that is left, which must be something.
    std::string Rest();
    /// All that is left after the one blank that follows the previous word, blanks included, which must be something.
    std::string Text();
    bool IsEmpty() const;

private:
    std::string _rest;
};

/// A command. It adds whatever it has to tell to `answer`, and fails by throwing `DriverError`.
struct Command {
    using Function = void (*)(Driver& driver, Arguments& arguments, json::Value& answer);

    Command(const std::string& name, Function function) { All()[name] = function; }
    static std::map<std::string, Function>& All();
};

/// One key of the answer to `state`.
struct StateField {
    using Function = json::Value (*)(Driver& driver);

    StateField(const std::string& key, Function function) { All()[key] = function; }
    static std::map<std::string, Function>& All();
};

/// Runs in every new engine once the local services are there, before the first frame: for those who listen.
struct LaunchHook {
    using Function = void (*)(Driver& driver);

    explicit LaunchHook(Function function) { All().push_back(function); }
    static std::vector<Function>& All();
};

/// Runs before an engine closes, while it still runs: for those who must tidy up.
struct QuitHook {
    using Function = void (*)(Driver& driver);

    explicit QuitHook(Function function) { All().push_back(function); }
    static std::vector<Function>& All();
};

}  // namespace tandix
