#pragma once

#include <vector>

#include "gameplay/catalogue/recipes/Recipe.h"
#include "platform/runtime/Object.h"

namespace tandix {

class MatchPoint;

/// Hands recipes to match points and runs their countdowns.
class RecipeManager {
public:
    explicit RecipeManager(std::vector<Handle<MatchPoint>> matchPoints) : _matchPoints(std::move(matchPoints)) {}

    /// One for each match point, in order; the match points left over are hidden.
    void SetRecipes(std::vector<RecipePtr> recipes);
    /// Goes to the first match point without an active recipe. Ignored when there is none.
    void AddRecipe(RecipePtr recipe);
    bool IsRecipeReq(PairMatchItemTypes type) const;
    /// Returns how many recipes expired and were removed.
    int Tick();
    bool IsComplete() const;

private:
    std::vector<Handle<MatchPoint>> _matchPoints;
    std::vector<RecipePtr> _recipes;
};

}  // namespace tandix
