#include "core/ControllerManager.h"
#include "drive/Command.h"
#include "economy/lives/LifeController.h"
#include "platform/json/Json.h"
#include "player/record/User.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

/// Null until the record has been loaded.
UserController* Player() {
    const ControllerManager* registry = ControllerManager::Instance();
    return registry && registry->UserController->IsUserDataLoaded ? registry->UserController : nullptr;
}

const StateField UserField("user", [](Driver&) {
    return Player() ? json::ToValue(Player()->GetCurrentUser()) : json::Value();
});
const StateField LivesField("lives", [](Driver&) {
    return Player() ? json::Value(Controllers().LifeController->GetCurrentLife()) : json::Value();
});
const StateField UserIdField("userId",
                             [](Driver&) { return Player() ? json::Value(Player()->GetUserId()) : json::Value(); });

const Command GiveCommand("give", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string what = arguments.Word();
    const int amount = arguments.Int();
    driver.WaitUntil("the player's record", Player);
    if (what == "level") {
        Player()->SetUserLevel(amount);
    } else if (what == "gold") {
        Player()->SetGold(amount);
    } else if (what == "lives") {
        LifeController& lives = *Controllers().LifeController;
        lives.ChangeLife(ClampToInt(int64_t{amount} - lives.GetCurrentLife()));
    } else {
        throw DriverError("only level, gold and lives can be given");
    }
    driver.StepFrames();
});

}  // namespace
}  // namespace tandix
