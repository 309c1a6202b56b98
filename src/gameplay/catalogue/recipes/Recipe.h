#pragma once

#include <memory>
#include <vector>

#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

struct RecipeReq {
    PairMatchItemTypes type{};
    int amount = 0;  // merges
    int amountFulfilled = 0;

    bool IsFulfilled() const { return amountFulfilled >= amount; }
};

/// An order at a match point: so many merges of these kinds, perhaps against a countdown.
class Recipe {
public:
    static constexpr int NoCountdown = -1;

    std::vector<RecipeReq> reqs;
    int timeRemaining = NoCountdown;  // ticks

    /// True when the recipe has just expired.
    bool Tick();
    bool IsComplete() const;
    bool IsInactive() const { return timeRemaining == 0 || IsComplete(); }
    bool IsRecipeReq(PairMatchItemTypes type) const;
    bool CanAddItem(PairMatchItemTypes type) const;
    /// False when the recipe needs no more of the kind.
    bool AddItem(PairMatchItemTypes type);
};

using RecipePtr = std::shared_ptr<Recipe>;

}  // namespace tandix
