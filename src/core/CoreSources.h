#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Global.h"

namespace tandix {

/// What the ground floor asks of the game above it: the player record, the reports, the network and the popups. The
/// game fills it in as it starts (`app/CoreSourcesOfGame.cpp`), and each is asked for at the moment it is needed, as
/// the registry's controllers would be.
struct CoreSources {
    // The player record.
    std::function<int()> userLevel;
    std::function<std::string()> userId;
    std::function<std::string()> nickname;
    std::function<std::string()> firstOpenVersion;
    std::function<std::string()> firstOpenDate;
    std::function<int()> firstOpenTimestamp;
    std::function<bool()> isPayer;
    std::function<float()> totalPaymentAmount;
    std::function<float()> totalLifeTimeValue;
    std::function<float()> last30DaysSpendTotal;
    std::function<float()> last90DaysMonthlySpend;
    std::function<bool()> isVibrationActive;
    std::function<void(bool)> setVibrationActive;

    // The reports.
    std::function<void(int)> sendSegment;
    std::function<void(const std::string& /*name*/, const std::string& /*value*/)> setAnalyticsUserProperty;
    std::function<void()> sendSignupEvent;
    std::function<void(const std::string&)> performanceLog;
    std::function<void(const std::string&)> crashlyticsLog;

    // The backend: sends the support ticket and answers its download address.
    std::function<void(const std::string& /*ticket*/, Callback<const std::string&> /*onDownloadUrl*/)> sendSupportLog;

    // The popups: a change of scene empties the queue and the stack and closes the one that shows.
    std::function<void()> clearPopupsForSceneChange;
};

inline CoreSources& GroundSources() {
    return Global<CoreSources>();
}

}  // namespace tandix
