#pragma once

#include "platform/json/Json.h"

#include <string>
#include <vector>

namespace tandix {

/// The accounts that may open the debug options.
struct ValidUsers {
    std::optional<std::vector<std::string>> UsersList;  // absent until a list has been fetched

    void Fields(json::Fields& f) { f("UsersList", UsersList); }
};

}  // namespace tandix
