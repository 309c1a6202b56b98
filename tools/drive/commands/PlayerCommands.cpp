/*
 * Reads and changes the player's record, lives and level for a script. The state fields answer
 * null until the record is loaded, while `give` waits for it before it changes anything. Lowering
 * the level takes more than setting it, since both the unsent levels and the backend's own record
 * would bring the old one back.
 */
#include "core/ControllerManager.h"
#include "core/util/GameConstants.h"
#include "drive/Command.h"
#include "drive/Level.h"
#include "economy/lives/LifeController.h"
#include "gameplay/scene/GamePlaySceneController.h"
#include "local/backend/LocalBackend.h"
#include "platform/json/Json.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/Scenes.h"
#include "player/record/User.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"

namespace tandix {
namespace {

/// Null until the record has been loaded.
UserController* Player() {
    // The registry is tested before the controller is read through it, so this can be asked at any
    // moment of the start-up.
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

void WaitForStartUp(Driver& driver) {
    driver.WaitUntil("the start-up", [] { return Scenes::ActiveName() != GameConstants::StarterScene; });
}

/// The backend keeps the highest level it hears of, so both sides must forget the way up.
void ForgetLevelsFrom(Driver& driver, int level) {
    WaitForStartUp(driver);
    // A sync under way may already carry the higher levels, and could deliver them after the cap
    // below.
    driver.WaitUntil("the sync to end", [] { return !Controllers().SyncController->IsSyncInProgress; });
    auto& unsent = const_cast<std::vector<int>&>(Player()->GetLevelsDelta());
    // Going from level 9 to level 5 drops the unsent 6 to 9 and caps the backend at 4. The list is
    // edited in place, in the controller's own storage.
    std::erase_if(unsent, [level](int reached) { return reached > level; });
    if (auto* server = FindGlobal<backend::LocalBackend>()) server->CapLevel(Player()->GetUserId(), level - 1);
}

void GiveLevel(Driver& driver, int level) {
    if (level < 1) throw DriverError("levels count from 1");
    // Only a step down needs the forgetting. It must come before SetUserLevel, which then writes
    // the new level over a cleared past.
    if (level < Player()->GetUserLevel()) ForgetLevelsFrom(driver, level);
    Player()->SetUserLevel(level);
}

void GiveGold(Driver& driver, int gold) {
    if (gold == 0) WaitForStartUp(driver);  // which fills a new player's empty purse
    Player()->SetGold(gold);
}

const Command GiveCommand("give", [](Driver& driver, Arguments& arguments, json::Value&) {
    const std::string what = arguments.Word();
    const int amount = arguments.Int();
    // GiveLevel and GiveGold use Player() without a null check and rely on this wait.
    driver.WaitUntil("the player's record", Player);
    if (what == "level") {
        GiveLevel(driver, amount);
    } else if (what == "gold") {
        GiveGold(driver, amount);
    } else if (what == "lives") {
        LifeController& lives = *Controllers().LifeController;
        // Lives change by a difference: asking for 5 with 2 left adds 3, and asking for 1 takes 1
        // away. The subtraction runs in 64 bits, so an extreme amount is clamped and does not
        // overflow.
        lives.ChangeLife(ClampToInt(int64_t{amount} - lives.GetCurrentLife()));
    } else if (what == "seconds" && FindLevel()) {
        FindLevel()->SetCountdownSeconds(amount, true);
    } else {
        throw DriverError("only level, gold, lives and a level's seconds can be given");
    }
    driver.StepFrames();
});

}  // namespace
}  // namespace tandix
