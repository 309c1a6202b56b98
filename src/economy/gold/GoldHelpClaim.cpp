/*
 * Pays waiting gold on the device first and tells the backend afterwards, with the sum still
 * unconfirmed kept in Prefs. Pay raises that sum and sends a claim; an accepted answer lowers it
 * again by what the claim covered.
 */
#include "economy/gold/GoldHelpClaim.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "platform/runtime/Saturating.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/Envelope.h"
#include "player/record/UserController.h"

namespace tandix::GoldHelpClaim {

namespace {

/// The gold paid whose claim the backend has not confirmed.
constexpr const char* PaidUnheardKey = "GoldHelpPaidUnheard";

UserController& Player() {
    return *Controllers().UserController;
}

void Send() {
    // Fixed at sending, since Pay may raise the sum before the answer. With 30 sent and 20 paid
    // later, the first answer settles 30 of 50; the second, sent with 50, settles the 20 left.
    const int sent = Prefs::GetInt(PaidUnheardKey);
    Controllers().NetworkController->ClaimWaitingGoldHelpRequest(
        {Unowned, [sent](const BaseResponseDTO& answer) {
             if (!answer.IsOk()) return;
             // The backend holds nothing of what this claim covered. A claim sent twice covers it once.
             const int settled = std::min(sent, Prefs::GetInt(PaidUnheardKey));
             if (settled <= 0) return;
             Player().SetWaitingGoldHelpCount(std::max(0, Player().GetWaitingGoldHelpCount() - settled));
             const int left = Prefs::GetInt(PaidUnheardKey) - settled;
             if (left > 0) {
                 Prefs::SetInt(PaidUnheardKey, left);
             } else {
                 Prefs::DeleteKey(PaidUnheardKey);
             }
             Player().SaveNow();
         }});
}

}  // namespace

int Unpaid() {
    // If a sync brings 50 and 30 of it is paid but unconfirmed, 20 is still on offer.
    return std::max(0, Player().GetWaitingGoldHelpCount() - Prefs::GetInt(PaidUnheardKey));
}

void Pay(int gold) {
    UserController& player = Player();
    player.SetWaitingGoldHelpCount(0);
    player.AddGold(gold, "none");
    Prefs::SetInt(PaidUnheardKey, SaturatingAdd(Prefs::GetInt(PaidUnheardKey), gold));
    player.SaveNow();
    Send();
}

void SettleUnheard() {
    if (Prefs::HasKey(PaidUnheardKey) && !Player().Token.empty()) Send();
}

}  // namespace tandix::GoldHelpClaim
