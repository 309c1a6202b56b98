#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/LiveOpsStates.h"
#include "events/pinata/PinataReward.h"

namespace tandix {

/// One pinata as the party runs it.
struct PinataPartyLevelData {
    int RequiredCandies = 0;  // cumulative
    std::vector<GameReward> Rewards;

    std::vector<GameReward> CloneRewards() const { return Rewards; }
};

/// The party's running configuration: the remote record laid over the authored values. Filled in place at every
/// visit to the menu, so that everything holding it sees the same values.
struct PinataPartyConfigs {
    bool isEnabled = false;
    int UnlockingLevel = 30;
    int CandiesPerLevel = 1;
    std::string EventName = "Pinata Party";
    /// How many pinatas the views can show and a late payout can pay; the authored layouts hold three.
    int MaximumPinatas = 3;
    int64_t EpochTime = 0;  // unix seconds of the first window's start
    int EventDuration = 0;  // seconds
    int TotalCandies = 0;   // the last threshold
    std::vector<PinataPartyLevelData> LevelData;
};

/// What the views count down to and fill from. `RemainingTime` holds the current state's end, in unix seconds.
struct PinataPartyLiveOpsData {
    LiveOpsStates CurrentState = LiveOpsStates::UnAvailable;
    int RemainingTime = 0;
    int CollectedCandies = 0;

    void UpdateData(LiveOpsStates state, int remainingTime, int candies) {
        CurrentState = state;
        RemainingTime = remainingTime;
        CollectedCandies = candies;
    }
};

/// The candy totals that the menu button and the progress view last showed, so that each animates the difference.
struct PreviousCandiesData {
    bool PreviousCandiesButtonRewardClaimable = false;
    int PreviousCandiesButton = 0;
    int PreviousCandiesProgressView = 0;
};

enum class CandiesEnum { MainMenu = 0, ProgressView = 1 };

struct PinataPartyProgressData {
    float Progress = 0;   // 0 to 1 over the whole track
    int RewardIndex = 0;  // the next pinata to break
    int CollectedCandies = 0;
};

/// One pinata's stretch of the candy track.
struct PinataPartyProgressBarData {
    int CurrentCandies = 0;
    int EndCandies = 0;
    int Index = 0;
    float EndProgress = 0;

    bool operator==(const PinataPartyProgressBarData&) const = default;
};

/// The state's name, for the support log.
constexpr std::string_view PinataStateName(LiveOpsStates state) {
    switch (state) {
        case LiveOpsStates::Available: return "Available";
        case LiveOpsStates::InProgress: return "InProgress";
        case LiveOpsStates::CoolDown: return "CoolDown";
        case LiveOpsStates::Finished: return "Finished";
        case LiveOpsStates::Reward: return "Reward";
        case LiveOpsStates::UnAvailable: return "UnAvailable";
    }
    return "Unknown";
}

enum class PinataProgressViewState {
    FinishedWithAllRewardsClaimed = 0,
    InProgress = 1,
    RewardClaimable = 2,
    RewardNotClaimable = 3
};

}  // namespace tandix
