#pragma once

#include <string>

namespace tandix {

/// A mate's help (a life, a saga item) is credited once, however often the chat or the backend shows it again, also
/// after a restart: the credited ids are kept in the key-value store, the newest 500 of them. True when the id is new,
/// and now noted; an empty id is always new.
bool NoteCreditedHelp(const std::string& helpId);

}  // namespace tandix
