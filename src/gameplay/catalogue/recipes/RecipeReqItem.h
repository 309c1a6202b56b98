#pragma once

#include <memory>

#include "gameplay/catalogue/recipes/Recipe.h"
#include "platform/ui/Ui.h"

namespace tandix {

/// One requirement of a recipe: the kind's icon and how many merges are still needed.
class RecipeReqItem : public Widget {
public:
    void Init(std::shared_ptr<const RecipeReq> req);
    void RefreshUI();
    void RefreshAmount();

protected:
    void BuildLayout() override;

private:
    std::shared_ptr<const RecipeReq> _req;
    Handle<PictureWidget> _icon;
    Handle<LabelWidget> _amount;
};

}  // namespace tandix
