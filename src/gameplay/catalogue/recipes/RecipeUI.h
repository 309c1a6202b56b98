#pragma once

#include <vector>

#include "gameplay/catalogue/recipes/Recipe.h"
#include "platform/ui/Ui.h"

namespace tandix {

class RecipeReqItem;

/// Shows a match point's recipe and its countdown.
class RecipeUI : public Widget {
public:
    void Init(RecipePtr recipe);
    void OnItemMerged();

protected:
    void BuildLayout() override;
    void OnUpdate() override;

private:
    RecipePtr _recipe;
    Handle<Widget> _container;
    Handle<LabelWidget> _timer;
    std::vector<Handle<RecipeReqItem>> _rows;
};

}  // namespace tandix
