#pragma once

#include "platform/runtime/Component.h"
#include "player/record/UserEnums.h"

namespace tandix {

class PiggyBankController : public Component {
public:
    bool IsPiggyBankAvailable() const;
    // The bank's capacity in gold at that tier.
    int GetAppropriatePiggyBankUnlockMaxGold(PiggyBankUpgradeTiers tier) const;
};

}  // namespace tandix
