// The pass's screens, for a player 40 levels into a season: tiers 1 to 13 reached, the first ten free tiers claimed,
// and five levels played since the popup was last open, so that it replays them.

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "events/battle_pass/BattlePassController.h"
#include "events/battle_pass/BattlePassPopupArgs.h"
#include "player/network/wire/BattlePassDataDTO.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// 12 * 86400 + 5 * 3600 = 1,054,800 seconds, counted from the server's time when the season is set
// up.
constexpr int SeasonLeft = 12 * 86400 + 5 * 3600;

void SetUpSeason(bool isPremium) {
    // Lifts a low level to 60 and keeps a higher one, so that the join level never falls below 20.
    // Level 45 becomes 60 and joins at 20; level 75 stays and joins at 35.
    const int level = std::max(Player().GetUserLevel(), 60);
    Player().SetUserLevel(level);
    BattlePassDataDTO season{.battlePassId = "tandix-pass-sample",
                             .battlePassJoinLevel = level - 40,
                             .endTimestamp = ServerNow() + SeasonLeft,
                             .isBattlePassPremiumPurchased = isPremium};
    for (int tier = 1; tier <= 10; ++tier) season.battlePassClaimFreeRewardIndexes.push_back(tier);
    // Without the purchase the list of premium claims stays empty.
    if (isPremium) season.battlePassClaimPremiumRewardIndexes = {1, 2, 3, 4};
    Player().SetBattlePassData(season);
    // Where the popup stood when last open. It has to lag behind the season's progress, or there
    // is nothing to replay.
    Player().SetBattlePassPreviousRewardIndex(12);
    Player().SetBattlePassPreviousUserIndexProgress(2);
}

const Screens BattlePassScreens{
    {"BattlePassPopup", Stage::Menu,
     [](Driver& driver) {
         SetUpSeason(false);
         Controllers().BattlePassController->ShowBattlePassPopup(false);
         driver.Do("wait 9");
     }},
    {"BattlePassPopupPremium", Stage::Menu,
     [](Driver& driver) {
         SetUpSeason(true);
         Controllers().BattlePassController->ShowBattlePassPopup(false);
         driver.Do("wait 3");
     }},
    {"BattlePassInfoPanel", Stage::Menu,
     [](Driver& driver) {
         SetUpSeason(false);
         // Has to follow SetUpSeason, which writes 12. At 14 the remembered tier is past the 13
         // reached, so no replay holds up the tap on the info button.
         Player().SetBattlePassPreviousRewardIndex(14);
         Controllers().BattlePassController->ShowBattlePassPopup(false);
         driver.Do("wait 2");
         driver.Do("tap #pass-info");
         driver.Do("wait 3");
     }},
    {"BattlePassBuyPopup", Stage::Menu,
     [](Driver& driver) {
         Popups().ShowBattlePassBuyPopup(std::make_shared<BattlePassBuyPopupArgs>());
         driver.Do("wait 1");
     }},
};

}  // namespace
}  // namespace tandix
