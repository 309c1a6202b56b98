#pragma once

#include <typeinfo>
#include <vector>

#include "analytics/publisher/WexaModule.h"

namespace tandix {

/// The settings records of the publisher's modules, filled from the game's settings at first use.
class WexaSettingsService {
public:
    WexaSettingsService();

    /// Null, after an error line, when there is no record of that type.
    template <class T>
    static std::shared_ptr<T> GetSettings() {
        return std::static_pointer_cast<T>(Require(typeid(T)));
    }

    /// Null when there is no record of that type.
    static std::shared_ptr<IWexaSettingsInfo> Find(const std::type_info& type);

private:
    static std::shared_ptr<IWexaSettingsInfo> Require(const std::type_info& type);

    std::vector<std::shared_ptr<IWexaSettingsInfo>> _records;
};

}  // namespace tandix
