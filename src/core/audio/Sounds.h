#pragma once

/// The clip name of every sound, for Audio. The files are written by tools/sound and are already balanced
/// against each other, so each is meant to be played at full volume.
namespace tandix::Sounds {

// Interface
inline constexpr const char* Button = "button";
inline constexpr const char* Pop = "pop";
inline constexpr const char* Purchase = "purchase";

// The tray
inline constexpr const char* PickUp = "pick_up";
inline constexpr const char* Drop = "drop";
inline constexpr const char* Throw = "throw";
inline constexpr const char* MergeSuccess = "merge_success";
inline constexpr const char* MergeFail = "merge_fail";
inline constexpr const char* Combo = "combo";
inline constexpr const char* ObstacleHit = "obstacle_hit";
inline constexpr const char* Explode = "explode";

// The level
inline constexpr const char* LevelStart = "level_start";
inline constexpr const char* HurryUpTicTac = "hurry_up_tic_tac";  // a second and a half of ticking
inline constexpr const char* Win = "win";
inline constexpr const char* Fail = "fail";
inline constexpr const char* EyeBreakOpening = "eye_break_opening";

// Boosters
inline constexpr const char* Freeze = "freeze";

// Rewards
inline constexpr const char* StarCollect = "star_collect";
inline constexpr const char* Coin = "coin";
inline constexpr const char* DiamondCollect = "diamond_collect";
inline constexpr const char* Heart = "heart";
inline constexpr const char* Reward = "reward";
inline constexpr const char* Bonus = "bonus";  // a chest is smashed
inline constexpr const char* HammerHit = "hammer_hit";
inline constexpr const char* ChestOpen = "chest_open";
inline constexpr const char* PackRewardOpen = "pack_reward_open";
inline constexpr const char* PiggyBankCollect = "piggy_bank_collect";
inline constexpr const char* PiggyBankDeny = "piggy_bank_deny";
inline constexpr const char* WheelOfFortuneIndicator = "wheel_of_fortune_indicator";
inline constexpr const char* PinataHit = "pinata_hit";      // a papery thump
inline constexpr const char* PinataBreak = "pinata_break";  // paper bursts, candy rains

// Seamless loops
inline constexpr const char* Music = "music";
inline constexpr const char* Spray = "spray";
inline constexpr const char* SprayShake = "spray_shake";
inline constexpr const char* FlameThrower = "flame_thrower";
inline constexpr const char* WaterCooler = "water_cooler";

}  // namespace tandix::Sounds
