#pragma once

#include <string_view>

namespace tandix {

class CurrencyConverter {
public:
    /// The amount in the minor units of the ISO 4217 currency, truncated toward zero and held to the range of int.
    static int Convert(std::string_view currencyCode, double amount);
};

}  // namespace tandix
