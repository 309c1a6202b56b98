/*
 * Builds one row per requirement of a recipe and updates the countdown label every frame. Init
 * replaces all rows, and OnItemMerged only refreshes the amounts in them.
 */
#include "gameplay/catalogue/recipes/RecipeUI.h"

#include "core/time/TimeController.h"
#include "gameplay/catalogue/recipes/RecipeReqItem.h"

namespace tandix {

void RecipeUI::BuildLayout() {
    Panel(Theme::DarkPanel, {Row({}).Gap(24).Bind(_container), Label(Theme::Amount).Bind(_timer).Hidden()}).Padding(24);
}

void RecipeUI::Init(RecipePtr recipe) {
    _recipe = std::move(recipe);
    _container->Clear();
    _rows.clear();
    if (!_recipe) return;
    for (const RecipeReq& req : _recipe->reqs) {
        RecipeReqItem* row = _container->Add(View<RecipeReqItem>());
        // The row's pointer shares ownership of the whole recipe while pointing at one requirement
        // inside it, so that requirement cannot vanish under the row.
        row->Init({_recipe, &req});
        _rows.emplace_back(row);
    }
}

void RecipeUI::OnItemMerged() {
    for (const Handle<RecipeReqItem>& row : _rows) row->RefreshAmount();
}

void RecipeUI::OnUpdate() {
    const bool countsDown = _recipe && _recipe->timeRemaining != Recipe::NoCountdown;
    _timer->SetVisible(countsDown);
    if (countsDown) _timer->SetText(TimeController::GetPrettyTimeText(_recipe->timeRemaining));
}

}  // namespace tandix
