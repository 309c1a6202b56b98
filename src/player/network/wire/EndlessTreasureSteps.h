#pragma once

#include <algorithm>
#include <array>

#include "player/network/wire/ProductTypes.h"

namespace tandix {

// The kinds of the endless treasure's steps, fixed by their numbers. The game and the backend share this table.
namespace endless_treasure {

inline constexpr int StepCount = 24;
// Each sells one product, EndlessTreasure1 to EndlessTreasure7 in this order.
inline constexpr std::array PaidSteps = {4, 7, 10, 13, 16, 19, 22};
inline constexpr std::array ChestSteps = {3, 8, 14, 20};

constexpr bool IsPaidStep(int step) {
    return std::ranges::find(PaidSteps, step) != PaidSteps.end();
}

constexpr bool IsChestStep(int step) {
    return std::ranges::find(ChestSteps, step) != ChestSteps.end();
}

constexpr bool IsStepProduct(ProductTypes product) {
    return product >= ProductTypes::EndlessTreasure1 && product <= ProductTypes::EndlessTreasure7;
}

/// The paid step that the product buys, or 0 for any other product.
constexpr int StepOfProduct(ProductTypes product) {
    if (!IsStepProduct(product)) return 0;
    return PaidSteps[static_cast<int>(product) - static_cast<int>(ProductTypes::EndlessTreasure1)];
}

/// The product of a paid step; EndlessTreasure1 for every other number.
constexpr ProductTypes ProductOfStep(int step) {
    const auto* found = std::ranges::find(PaidSteps, step);
    const int offset = found == PaidSteps.end() ? 0 : static_cast<int>(found - PaidSteps.begin());
    return static_cast<ProductTypes>(static_cast<int>(ProductTypes::EndlessTreasure1) + offset);
}

}  // namespace endless_treasure
}  // namespace tandix
