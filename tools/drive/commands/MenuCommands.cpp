// The menu's side buttons beside what their features say.

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/util/GameConstants.h"
#include "drive/Command.h"
#include "drive/Observe.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/endless_treasure/EndlessTreasureController.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "platform/runtime/Node.h"
#include "platform/runtime/Scenes.h"
#include "ranking/tournament/TournamentController.h"

namespace tandix {
namespace {

bool IsRotatingEventDue(CyclicEventControllerBase& event) {
    return event.IsEventActive() || event.HasUnclaimedRewards();
}

/// Each timed side button by its name, and whether its feature says it should show now. Only questions without side
/// effects: the features' "finished" questions raise their end, which is the buttons' to notice.
struct SideButtonRule {
    const char* name;
    bool (*isDue)();
};

const SideButtonRule SideButtonRules[] = {
    {"tournament", [] { return Controllers().TournamentController->IsUserAvailableToJoinTournament(); }},
    {"battle-pass",
     [] {
         const BattlePassController& pass = *Controllers().BattlePassController;
         return pass.IsBattlePassAvailable() && pass.GetRemainingTimestampToBattlePassFinish() > 0;
     }},
    {"endless-treasure",
     [] {
         const EndlessTreasureController& treasure = *Controllers().EndlessTreasureController;
         return treasure.IsEndlessTreasureAvailable() && treasure.GetRemainingTimestampToEndlessTreasureFinish() >= 1;
     }},
    {"seasonal-event", [] { return Controllers().SeasonalEventController->IsEventActive(); }},
    {"treasure-quest", [] { return EventManager::DoFireCanShowTreasureQuestEvent(); }},
    {"pinata-party", [] { return EventManager::DoFireCanShowPinataEvent(); }},
    {"collect-event", [] { return IsRotatingEventDue(*Controllers().ItemCollectEventController); }},
    {"streak-event", [] { return IsRotatingEventDue(*Controllers().StreakEventController); }},
    {"saga-event", [] { return IsRotatingEventDue(*Controllers().SagaMapEventController); }},
};

/// Name to `{shown, due}`; null outside the menu.
json::Value SideButtons() {
    if (!IsSceneShown(GameConstants::MenuScene)) return {};
    json::Value buttons = json::Value::Object();
    for (const SideButtonRule& rule : SideButtonRules) {
        const Node* node = Scenes::Root().FindNode(rule.name);
        if (!node) throw DriverError(fmt::format("the menu has no button {}", rule.name));
        buttons.Set(rule.name, json::Value::Object({{"shown", node->IsActiveInHierarchy()}, {"due", rule.isDue()}}));
    }
    return buttons;
}

const StateField SideButtonsField("sideButtons", [](Driver&) { return SideButtons(); });

/// `side buttons`: fails unless each timed side button shows exactly when its feature says it should.
const Command SideCommand("side", [](Driver&, Arguments& arguments, json::Value& answer) {
    if (arguments.Word() != "buttons") throw DriverError("side buttons");
    const json::Value buttons = SideButtons();
    if (buttons.IsNull()) throw DriverError("the menu is not open");
    std::string differ;
    for (const auto& [name, button] : buttons.Members()) {
        const bool due = button["due"].AsBool();
        if (button["shown"].AsBool() != due)
            differ += fmt::format("{}{} {}", differ.empty() ? "" : ", ", name, due ? "hidden" : "shown");
    }
    answer.Set("sideButtons", buttons);
    if (!differ.empty()) throw DriverError("side buttons out of step with their features: " + differ);
});

}  // namespace
}  // namespace tandix
