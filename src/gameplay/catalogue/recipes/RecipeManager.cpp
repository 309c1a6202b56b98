/*
 * Hands recipes out to match points and keeps the list of those still running, which Tick shortens
 * as they expire.
 */
#include "gameplay/catalogue/recipes/RecipeManager.h"

#include <algorithm>

#include "gameplay/match/MatchPoint.h"

namespace tandix {

void RecipeManager::SetRecipes(std::vector<RecipePtr> recipes) {
    _recipes = std::move(recipes);
    for (size_t i = 0; i < _matchPoints.size(); ++i) {
        if (!_matchPoints[i]) continue;
        // Recipes and points are paired by index: with two recipes and three points, the third
        // point is switched off.
        const bool hasRecipe = i < _recipes.size();
        _matchPoints[i]->SetActive(hasRecipe);
        if (hasRecipe) _matchPoints[i]->SetRecipe(_recipes[i]);
    }
}

void RecipeManager::AddRecipe(RecipePtr recipe) {
    const auto vacant = std::ranges::find_if(_matchPoints, [](const Handle<MatchPoint>& point) {
        return point && (!point->GetRecipe() || point->GetRecipe()->IsInactive());
    });
    // Without a vacant point the recipe is dropped and does not join the list.
    if (vacant == _matchPoints.end()) return;
    (*vacant)->SetRecipe(recipe);
    _recipes.push_back(std::move(recipe));
}

bool RecipeManager::IsRecipeReq(PairMatchItemTypes type) const {
    return std::ranges::any_of(_recipes, [type](const RecipePtr& recipe) { return recipe->IsRecipeReq(type); });
}

int RecipeManager::Tick() {
    return static_cast<int>(std::erase_if(_recipes, [](const RecipePtr& recipe) { return recipe->Tick(); }));
}

bool RecipeManager::IsComplete() const {
    // An empty list counts as complete, also when its recipes expired.
    return std::ranges::all_of(_recipes, &Recipe::IsComplete);
}

}  // namespace tandix
