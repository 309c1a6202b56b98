#pragma once

#include "ui/popup/PopupArgs.h"

namespace tandix {

struct PiggyBankCollectPopupArgs : PopupArgs {};

}  // namespace tandix
