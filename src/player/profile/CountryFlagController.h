#pragma once

#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/ui/Image.h"

namespace tandix {

/// The flag of every country, named by its two-letter code in lower case, and a flag for nowhere.
class CountryFlagController : public Component {
public:
    /// Exact and case-sensitive: "de" has a flag, "DE" the unknown one.
    bool HasCountry(std::string_view countryCode) const;
    /// The unknown flag when the code is empty or names no country.
    Image GetCountryFlag(std::string_view countryCode) const;
    static Image UnknownFlag();
};

}  // namespace tandix
