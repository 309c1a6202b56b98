#include "events/battle_pass/BattlePassController.h"

#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeController.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/BattlePassRecords.h"
#include "player/record/UserController.h"

namespace tandix {

bool BattlePassController::IsUserJoinedBattlePass() const {
    return !Controllers().UserController->GetBattlePassData().battlePassId.empty();
}

bool BattlePassController::IsBattlePassUnlocked() const {
    return Controllers().UserController->GetUserLevel() >= Controllers().ConfigController->BattlePassMinLevel;
}

bool BattlePassController::IsBattlePassAvailable() const {
    const int end = Controllers().UserController->GetBattlePassData().endTimestamp;
    return IsUserJoinedBattlePass() && IsBattlePassUnlocked() &&
           end > Controllers().TimeController->GetServerUTCTimestamp();
}

bool BattlePassController::IsBattlePassPremiumPurchased() const {
    return IsUserJoinedBattlePass() && Controllers().UserController->IsBattlePassPremiumPurchased();
}

void BattlePassController::InformBattlePassPurchase(InformCallback onInform) {
    const auto onAnswer = [this, onInform](const InformBattlePassPurchaseResponseDTO& answer) {
        UserController& user = *Controllers().UserController;
        const ReturnCodes code = answer.serverReturnCode;
        const bool isPurchased = answer.IsOk() || code == ReturnCodes::AlreadyPurchasedBattlePassPremium;
        if (isPurchased || code == ReturnCodes::AlreadyFinishedBattlePass) {
            user.SetBattlePassData(answer.battlePassData);
        } else if (code == ReturnCodes::NotJoinedBattlePass) {
            user.SetDefaultBattlePassData();
        }
        onInform(code, answer);
        if (isPurchased) {
            OnBattlePassPurchaseInformSuccess();
        } else {
            OnBattlePassPurchaseInformFail(code);
        }
    };
    Controllers().NetworkController->InformBattlePassPurchaseRequest({this, onAnswer});
}

}  // namespace tandix
