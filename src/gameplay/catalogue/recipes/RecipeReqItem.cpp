/*
 * Shows one requirement as an icon above a label with the number still missing. Init keeps a
 * shared pointer to the requirement and refreshes everything; after a merge RefreshAmount is
 * enough, because it reads the counts afresh.
 */
#include "gameplay/catalogue/recipes/RecipeReqItem.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/catalogue/PairController.h"

namespace tandix {

void RecipeReqItem::BuildLayout() {
    Column({Picture(Icon::CheckGreen).Size(110).Bind(_icon), Label(Theme::Small).Bind(_amount)}).Gap(4);
}

void RecipeReqItem::Init(std::shared_ptr<const RecipeReq> req) {
    _req = std::move(req);
    RefreshUI();
}

void RecipeReqItem::RefreshUI() {
    const Image icon = Controllers().PairController->GetPairMatchItemIconByType(_req->type);
    _icon->SetVisible(!icon.IsEmpty());
    _icon->SetImage(icon);
    RefreshAmount();
}

void RecipeReqItem::RefreshAmount() {
    const int missing = _req->amount - _req->amountFulfilled;
    _amount->SetVisible(missing != 0);
    if (missing == 0) {
        _icon->SetImage(Icon::CheckGreen);
    } else {
        // With 5 needed and 2 fulfilled the label reads "x3"; if the icon is inactive, the kind's
        // name comes before the x.
        _amount->SetText(fmt::format("{}x{}", _icon->IsActive() ? "" : ToString(_req->type), missing));
    }
}

}  // namespace tandix
