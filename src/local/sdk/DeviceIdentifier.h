#pragma once

#include <string>

namespace tandix {

/// In the 8-4-4-4-12 form; the same for as long as the data folder lasts.
std::string DeviceIdentifier(const std::string& purpose);

}  // namespace tandix
