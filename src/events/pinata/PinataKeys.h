#pragma once

#include <cstdint>
#include <string_view>

// The party's memory in the key-value store. The spellings are stored on players' devices: keep them.
namespace tandix::pinata_keys {

inline constexpr std::string_view CurrentState = "CurrentPinataStateKey";
inline constexpr std::string_view Candies = "PinataCandies";
inline constexpr std::string_view RewardsIndex = "PinataRewardsIndex";  // pinatas broken
inline constexpr std::string_view TutorialShown = "PinataTutorialShown";
inline constexpr std::string_view ProgressViewReset = "PinataProgressViewReset";
inline constexpr std::string_view StartTime = "PinataStartTime";  // decimal unix seconds
inline constexpr std::string_view EndTime = "PinataEndTime";
inline constexpr std::string_view JoinPopupShown = "PinataJoinPopupShown";
inline constexpr std::string_view FirstTimeOpen = "PinatafirstTimeOpen";
inline constexpr std::string_view FinishStateEndTime = "PinataFinishStateEndTime";
inline constexpr std::string_view HasTimeUpdated = "PinataHasTimeUpdated";
/// Kept by the level scene.
inline constexpr std::string_view CurrentLevelAttempts = "currentLevelAttempts";

/// What an absent time reads as: the earliest date of the platform's dates with offsets, cut to 32 bits, which is
/// in June 1906; so an absent time has always passed.
inline constexpr int64_t LongAgo = -2006054656;

}  // namespace tandix::pinata_keys
