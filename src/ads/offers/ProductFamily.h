#pragma once

#include <optional>
#include <string>

#include "player/network/wire/ProductTypes.h"

namespace tandix {

/// A run of catalogue products that differ only in price. Remote offers name one by its store id, and say what it
/// grants.
struct ProductFamily {
    ProductTypes first;
    ProductTypes last;

    /// None, with an error line, for an id outside the family.
    std::optional<ProductTypes> TypeOf(const std::string& productId) const;
    bool Contains(ProductTypes type) const { return first <= type && type <= last; }
    /// Empty for a type outside the family.
    std::string IdOf(ProductTypes type) const;
};

}  // namespace tandix
