#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tandix {

/// One row of the console's options tab: an action shown as a button, or a value shown as a field of its type.
/// A value without a setter is read-only.
struct DebugOption {
    enum class Kind { Action, Int, Float, Bool, Text, Choice };

    std::string category;  // empty: the console's own group for rows without one
    std::string label;     // empty: the member's name is shown
    int sort = 0;          // rows of one category are ordered by it
    std::string member;    // the name a tester and the driver know the row by
    Kind kind = Kind::Action;

    std::function<void()> action;
    std::function<double()> get;           // Int, Float, Bool, Choice (the index)
    std::function<void(double)> set;       // empty: read-only
    std::function<std::string()> getText;  // Text
    std::vector<std::string> choices;      // Choice

    const std::string& Caption() const { return label.empty() ? member : label; }
    bool IsReadOnly() const { return kind != Kind::Action && !set; }
};

/// What registers with the console: an object that lists its rows.
class DebugOptionContainer {
public:
    virtual ~DebugOptionContainer() = default;
    virtual std::vector<DebugOption> Options() = 0;
};

}  // namespace tandix
