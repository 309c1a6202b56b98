#pragma once

#include <string>

#include "economy/rewards/BundleAmounts.h"
#include "ui/popup/PopupArgs.h"

namespace tandix {

struct GenericRewardPopUpArgs : PopupArgs, BundleAmounts {
    Action OnCollectButtonClicked;  // grants the bundle
    Action OnCloseButtonClicked;    // closed without collecting
    std::string Context;            // "CSRewardVideo": a video comes first
    std::string Title;              // empty keeps the popup's own
    std::string Message;            // never shown
    int ExtraLivesAmount = 0;
    int ExtraTimeAmount = 0;
};

}  // namespace tandix
