/*
 * Counts merges towards a recipe's requirements and runs down its optional countdown.
 */
#include "gameplay/catalogue/recipes/Recipe.h"

#include <algorithm>

namespace tandix {
namespace {

auto StillNeeds(PairMatchItemTypes type) {
    return [type](const RecipeReq& req) { return req.type == type && !req.IsFulfilled(); };
}

}  // namespace

bool Recipe::Tick() {
    if (timeRemaining == NoCountdown) return false;
    // From 2, the first tick leaves 1 and returns false; the second leaves 0 and returns true.
    return timeRemaining-- == 1;
}

bool Recipe::IsComplete() const {
    return std::ranges::all_of(reqs, &RecipeReq::IsFulfilled);
}

bool Recipe::IsRecipeReq(PairMatchItemTypes type) const {
    return std::ranges::find(reqs, type, &RecipeReq::type) != reqs.end();
}

bool Recipe::CanAddItem(PairMatchItemTypes type) const {
    return std::ranges::any_of(reqs, StillNeeds(type));
}

bool Recipe::AddItem(PairMatchItemTypes type) {
    // If a kind is listed twice, the first unfulfilled entry fills up before the next.
    const auto req = std::ranges::find_if(reqs, StillNeeds(type));
    if (req == reqs.end()) return false;
    ++req->amountFulfilled;
    return true;
}

}  // namespace tandix
