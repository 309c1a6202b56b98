#include "events/treasure_quest/TreasureQuestInfoView.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "events/treasure_quest/TreasureQuestUserAvatar.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WallClock.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"

namespace tandix {

void TreasureQuestInfoView::BuildLayout() {
    const UiList rules = {
        Row({Picture("🏆").Size(90), Label("Win levels in a row to climb the stones.", Theme::Body).AlignLeft().Grow()})
            .Gap(20),
        Row({Picture("🎯").Size(90),
             Label("Only a win at the first try moves you up. A loss drops you in the sea.", Theme::Body)
                 .AlignLeft()
                 .Grow()})
            .Gap(20),
        Row({Picture("🤝").Size(90),
             Label("Everyone who reaches the treasure shares the grand prize.", Theme::Body).AlignLeft().Grow()})
            .Gap(20),
        Row({Picture(Icon::Coin).Size(90), Label(fmt::format("Grand prize: {}", _reward), Theme::Strong)}).Gap(20)};
    Add(Dimmer().OnTap(this, &TreasureQuestInfoView::OnCloseButtonClicked));
    Add(Dialog("How to Play", rules)
            .Ribbon(Theme::Blue)
            .OnClose(this, &TreasureQuestInfoView::OnCloseButtonClicked)
            .Bind(_container));
}

void TreasureQuestInfoView::OnEnable() {
    _isClose = false;
    if (!_container) return;
    _container->SetScale(0.6f);
    _container->GetNode().TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
}

void TreasureQuestInfoView::OnCloseButtonClicked() {
    if (std::exchange(_isClose, true)) return;
    _container->GetNode().TweenScale(0.8f, 0.2f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] {
        SetVisible(false);
    });
}

}  // namespace tandix
