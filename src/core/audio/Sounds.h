#pragma once

/// The asset name of every sound. The files are written by tools/sound and are already balanced
/// against each other, so each is meant to be played at full volume.
namespace tandix::Sounds {

// Interface
inline constexpr const char* Button = "sounds/button.wav";
inline constexpr const char* Toggle = "sounds/toggle.wav";
inline constexpr const char* Popup = "sounds/popup.wav";
inline constexpr const char* Whoosh = "sounds/whoosh.wav";
inline constexpr const char* Pop = "sounds/pop.wav";
inline constexpr const char* Deny = "sounds/deny.wav";
inline constexpr const char* Purchase = "sounds/purchase.wav";

// The tray
inline constexpr const char* PickUp = "sounds/pick_up.wav";
inline constexpr const char* Drop = "sounds/drop.wav";
inline constexpr const char* Throw = "sounds/throw.wav";
inline constexpr const char* Slot = "sounds/slot.wav";  // an item settles on the match point
inline constexpr const char* MergeSuccess = "sounds/merge_success.wav";
inline constexpr const char* MergeFail = "sounds/merge_fail.wav";
inline constexpr const char* KnockBack = "sounds/knock_back.wav";
inline constexpr const char* Combo = "sounds/combo.wav";
inline constexpr const char* ObstacleHit = "sounds/obstacle_hit.wav";
inline constexpr const char* Explode = "sounds/explode.wav";

// The level
inline constexpr const char* LevelStart = "sounds/level_start.wav";
inline constexpr const char* HurryUpTicTac = "sounds/hurry_up_tic_tac.wav";  // one tick and one tock, within a second
inline constexpr const char* TimeUp = "sounds/time_up.wav";
inline constexpr const char* Win = "sounds/win.wav";
inline constexpr const char* Fail = "sounds/fail.wav";
inline constexpr const char* EyeBreakOpening = "sounds/eye_break_opening.wav";

// Boosters
inline constexpr const char* Hint = "sounds/hint.wav";
inline constexpr const char* Freeze = "sounds/freeze.wav";
inline constexpr const char* Magnet = "sounds/magnet.wav";
inline constexpr const char* ExtraTime = "sounds/extra_time.wav";
inline constexpr const char* Lightning = "sounds/lightning.wav";
inline constexpr const char* Ufo = "sounds/ufo.wav";

// Rewards
inline constexpr const char* StarCollect = "sounds/star_collect.wav";
inline constexpr const char* Coin = "sounds/coin.wav";
inline constexpr const char* DiamondCollect = "sounds/diamond_collect.wav";
inline constexpr const char* Heart = "sounds/heart.wav";
inline constexpr const char* Reward = "sounds/reward.wav";
inline constexpr const char* Bonus = "sounds/bonus.wav";  // a chest is smashed
inline constexpr const char* HammerHit = "sounds/hammer_hit.wav";
inline constexpr const char* ChestOpen = "sounds/chest_open.wav";
inline constexpr const char* PackRewardOpen = "sounds/pack_reward_open.wav";
inline constexpr const char* PiggyBankCollect = "sounds/piggy_bank_collect.wav";
inline constexpr const char* PiggyBankDeny = "sounds/piggy_bank_deny.wav";
inline constexpr const char* WheelOfFortuneIndicator = "sounds/wheel_of_fortune_indicator.wav";

// Seamless loops
inline constexpr const char* Music = "sounds/music.wav";
inline constexpr const char* Spray = "sounds/spray.wav";
inline constexpr const char* SprayShake = "sounds/spray_shake.wav";
inline constexpr const char* FlameThrower = "sounds/flame_thrower.wav";
inline constexpr const char* WaterCooler = "sounds/water_cooler.wav";

}  // namespace tandix::Sounds
