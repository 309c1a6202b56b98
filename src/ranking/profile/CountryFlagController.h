#pragma once

#include <string_view>

#include "platform/runtime/Component.h"

namespace tandix {

/// The countries that have a flag.
class CountryFlagController : public Component {
public:
    /// Takes a two-letter code in lower case.
    bool HasCountry(std::string_view countryCode) const;
};

}  // namespace tandix
