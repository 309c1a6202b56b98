#pragma once

#include <string>

namespace tandix {

/// The id that the OS gives to all apps of one developer on this device.
class AppSetIdReader {
public:
    virtual ~AppSetIdReader() = default;

    virtual std::string GetAppSetId() = 0;
};

}  // namespace tandix
