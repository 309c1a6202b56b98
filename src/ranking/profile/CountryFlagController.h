#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class CountryFlagController : public Component {
public:
    // Whether there is a flag for that lower-case two-letter code.
    bool HasCountry(const std::string& countryCode) const;
};

}  // namespace tandix
