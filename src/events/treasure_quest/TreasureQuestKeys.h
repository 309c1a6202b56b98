#pragma once

#include <string_view>

// The race's memory in the key-value store. The spellings are stored on players' devices: keep them.
namespace tandix::treasure_quest_keys {

inline constexpr std::string_view CurrentState = "CurrentTreasureQuestStateKey";
inline constexpr std::string_view Streak = "TreasureQuestStreak";
inline constexpr std::string_view Participants = "TreasureQuestParticipants";
inline constexpr std::string_view FirstOpen = "TreasureQuestFirstOpen";
inline constexpr std::string_view AvailableEndTime = "TreasureQuestAvailableEndTime";
inline constexpr std::string_view IsPopupShown = "IsPopupShown";  // 1 while the window's starter popup is due
inline constexpr std::string_view ProgressEndTime = "TreasureQuestProgressEndTime";
inline constexpr std::string_view CanUpdateProgressTimer = "CanUpdateProgressTimer";
inline constexpr std::string_view CoolDownEndTime = "TreasureQuestCoolDownEndTime";
inline constexpr std::string_view CanUpdateCooldownTimer = "CanUpdateCooldownTimer";
inline constexpr std::string_view FinishedEndTime = "TreasureQuestFinishedEndTime";
inline constexpr std::string_view CanUpdateFinishedTimer = "CanUpdateFinishedTimer";
inline constexpr std::string_view TutorialCompleted = "IsFtueCompleted";
/// Kept by the level scene.
inline constexpr std::string_view CurrentLevelAttempts = "currentLevelAttempts";

inline constexpr int FullField = 100;

}  // namespace tandix::treasure_quest_keys
