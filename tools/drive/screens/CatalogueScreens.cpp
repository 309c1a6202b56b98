/*
 * Opens one recipe view on a canvas of its own at the popups' layer and fills it with a made-up
 * recipe of three items.
 */
#include "drive/Screens.h"
#include "gameplay/catalogue/recipes/RecipeUI.h"
#include "platform/runtime/Scenes.h"
#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {
namespace {

void OpenRecipe(Driver&) {
    using enum PairMatchItemTypes;
    Canvas* canvas = Canvas::Create(Scenes::Root(), CanvasLayer::Popups);
    RecipeUI* view = canvas->SafeArea().Add(View<RecipeUI>());
    // Init needs the view that Add returned.
    view->Init(std::make_shared<Recipe>(Recipe{{{Cake, 3}, {Apple, 2, 2}, {Clock, 1}}, 95}));
}

const Screens CatalogueScreens{
    {"RecipeUI", Stage::Menu, OpenRecipe},
};

}  // namespace
}  // namespace tandix
