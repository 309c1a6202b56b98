/*
 * Asks the race for its state through EventManager and shows the streak only when that is
 * InProgress; the answer is read when Initialize runs, so a later change needs another call.
 */
#include "events/treasure_quest/TrasureQuestProgressPowerupView.h"

#include "core/events/EventManager.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"

namespace tandix {

void TrasureQuestProgressPowerupView::BuildLayout() {
    Add(Card(Theme::Purple,
             {Picture("🪜").Size(60), Label(Theme::Purple.Text(Theme::Strong.size)).SingleLine().Bind(_streakTxt)})
            .Horizontal()
            .Bind(_trasureQuestProgressPowerupView));
    // Last, because it uses the two handles bound by the layout above.
    Initialize();
}

void TrasureQuestProgressPowerupView::Initialize() {
    const bool isRunning = EventManager::DoFireGetTreasureQuestStateEvent() == LiveOpsStates::InProgress;
    SetState(isRunning);
    if (isRunning) _streakTxt->SetText("streak " + std::to_string(EventManager::DoFireGetTreasureQuestStreaksEvent()));
}

void TrasureQuestProgressPowerupView::SetState(bool state) {
    _trasureQuestProgressPowerupView->SetVisible(state);
    SetVisible(state);
}

}  // namespace tandix
