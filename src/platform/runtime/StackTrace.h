#pragma once

#include <string>

namespace tandix {

/// The callers, innermost first, one a line as "  at tandix+0x1a2b3c". `addr2line` turns the offsets into source lines.
std::string StackTrace();

}  // namespace tandix
