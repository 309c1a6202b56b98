/*
 * Checks recipes at three levels: what a single one accepts, how the manager expires them by
 * ticks, and how the view shows the amounts still missing.
 */
#include "gameplay/catalogue/recipes/RecipeManager.h"
#include "gameplay/catalogue/recipes/RecipeUI.h"
#include "player/network/wire/PairMatchItemTypes.h"
#include "support/GameTest.h"

namespace tandix {
namespace {

using enum PairMatchItemTypes;

TEST(Recipe, TakesOnlyWhatItStillNeeds) {
    // The two Cake entries add up, so two cakes fit and a third does not. A filled kind still
    // counts as required by the recipe.
    Recipe recipe{{{Cake, 1}, {Apple, 1}, {Cake, 1}}};
    EXPECT_FALSE(recipe.AddItem(Banana));
    EXPECT_TRUE(recipe.AddItem(Cake) && recipe.AddItem(Cake));
    EXPECT_FALSE(recipe.CanAddItem(Cake));
    EXPECT_TRUE(recipe.IsRecipeReq(Cake));
    EXPECT_FALSE(recipe.IsInactive());
    EXPECT_TRUE(recipe.AddItem(Apple));
    EXPECT_TRUE(recipe.IsComplete());
}

TEST(Recipe, ManagerDropsRecipesAsTheyExpire) {
    RecipeManager manager({});
    // The first recipe lasts 2 ticks, so the second tick reports one dropped. The other is given
    // no duration and outlives all three.
    manager.SetRecipes(
        {std::make_shared<Recipe>(Recipe{{{Cake, 1}}, 2}), std::make_shared<Recipe>(Recipe{{{Apple, 1}}})});
    EXPECT_EQ(manager.Tick(), 0);
    EXPECT_EQ(manager.Tick(), 1);
    EXPECT_EQ(manager.Tick(), 0);
    EXPECT_FALSE(manager.IsRecipeReq(Cake));
    EXPECT_TRUE(manager.IsRecipeReq(Apple));
}

using RecipeUITest = GameTest;

TEST_F(RecipeUITest, CountsDownWhatIsMissing) {
    Do("wait 3");
    const auto recipe = std::make_shared<Recipe>(Recipe{{{Cake, 2}, {PairMatchItemTypes{9999}, 3}}});
    RecipeUI* view = Canvas::Create(Scenes::PersistentRoot(), CanvasLayer::System)->Add(View<RecipeUI>());
    view->Init(recipe);
    Do("wait 0.1");
    EXPECT_TRUE(Shows("x2"));
    EXPECT_TRUE(Shows("9999x3")) << "a kind without an icon is named";

    // The view shares this recipe, so OnItemMerged needs no argument: it follows the change, and
    // the caption goes from x2 to x1.
    recipe->AddItem(Cake);
    view->OnItemMerged();
    Do("wait 0.1");
    EXPECT_TRUE(Shows("x1"));
}

}  // namespace
}  // namespace tandix
