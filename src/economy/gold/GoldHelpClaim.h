#pragma once

namespace tandix::GoldHelpClaim {

// The gold that team mates send waits on the backend, which hands its sum to every sync. The device pays it and then
// tells the backend, which clears it. Until the backend has heard that, the amount paid is kept beside the player's
// record: the same gold, coming back with a sync, is not offered again, and the claim is sent again at the next
// start.

/// The waiting gold that has not been paid yet.
int Unpaid();
/// Pays that much of the waiting gold, in the same write as the note that its claim is under way, and sends the claim.
void Pay(int gold);
/// Sends again a claim whose answer this run or an earlier one never heard.
void SettleUnheard();

}  // namespace tandix::GoldHelpClaim
