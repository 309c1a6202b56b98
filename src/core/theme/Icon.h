/*
 * Names the game's pictures as compile-time strings, so that screens use a constant instead of
 * repeating a path. The compiler checks the constant's name but not the path behind it, so a
 * renamed asset has to be changed here by hand. The arrays at the end regroup the gold and chest
 * names for lookup by number. They are built from the constants above them and so must come after
 * these.
 */
#pragma once

/// The asset name of every picture. All are square, with a small margin, unless a size is given.
namespace tandix::Icon {

// Currencies and rewards
inline constexpr const char* Coin = "pictures/coin.svg";
// The constants are inline so that many source files can include this header and still share one
// definition of each.
inline constexpr const char* Diamond = "pictures/diamond.svg";
inline constexpr const char* Star = "pictures/star.svg";
inline constexpr const char* StarEmpty = "pictures/star_empty.svg";  // an unearned star
inline constexpr const char* StarWhite = "pictures/star_white.svg";  // for tinting
inline constexpr const char* Heart = "pictures/heart.svg";
inline constexpr const char* HeartInfinite = "pictures/heart_infinite.svg";
inline constexpr const char* HeartBroken = "pictures/heart_broken.svg";
inline constexpr const char* Energy = "pictures/energy.svg";
inline constexpr const char* EnergyInfinite = "pictures/energy_infinite.svg";
inline constexpr const char* SkipIt = "pictures/skip_it.svg";
inline constexpr const char* NoAds = "pictures/no_ads.svg";
inline constexpr const char* Video = "pictures/video.svg";
inline constexpr const char* ProPass = "pictures/pro_pass.svg";

// Boosters and bonuses
inline constexpr const char* Hint = "pictures/hint.svg";
inline constexpr const char* Freeze = "pictures/freeze.svg";
inline constexpr const char* Magnet = "pictures/magnet.svg";
inline constexpr const char* ExtraTime = "pictures/extra_time.svg";
inline constexpr const char* Ufo = "pictures/ufo.svg";
inline constexpr const char* Lightning = "pictures/lightning.svg";
inline constexpr const char* Hammer = "pictures/hammer.svg";
inline constexpr const char* Clock = "pictures/clock.svg";
inline constexpr const char* ClockHurry = "pictures/clock_hurry.svg";  // the clock, red and ringing
inline constexpr const char* Hourglass = "pictures/hourglass.svg";
inline constexpr const char* Flame = "pictures/flame.svg";

// Store goods
inline constexpr const char* Gold1 = "pictures/gold_1.svg";
// The numbers rise with the size of the pile, and GoldBundles relies on that. Its index is one
// lower than the number in the name: element 0 is Gold1 and element 5 is Gold6.
inline constexpr const char* Gold2 = "pictures/gold_2.svg";
inline constexpr const char* Gold3 = "pictures/gold_3.svg";
inline constexpr const char* Gold4 = "pictures/gold_4.svg";
inline constexpr const char* Gold5 = "pictures/gold_5.svg";
inline constexpr const char* Gold6 = "pictures/gold_6.svg";
inline constexpr const char* BundleBag = "pictures/bundle_bag.svg";
inline constexpr const char* BundleBarrel = "pictures/bundle_barrel.svg";
inline constexpr const char* BundleSafe = "pictures/bundle_safe.svg";
inline constexpr const char* BundleCart = "pictures/bundle_cart.svg";
inline constexpr const char* Gift = "pictures/gift.svg";
inline constexpr const char* ItemPack = "pictures/item_pack.svg";
inline constexpr const char* PiggyBank = "pictures/piggy_bank.svg";
// The tiers are not gathered in an array as the gold is, so a caller picks one by name.
inline constexpr const char* PiggyBankTier1 = "pictures/piggy_bank_tier_1.svg";
inline constexpr const char* PiggyBankTier2 = "pictures/piggy_bank_tier_2.svg";
inline constexpr const char* PiggyBankBroken = "pictures/piggy_bank_broken.svg";

// Chests
inline constexpr const char* Chest = "pictures/chest.svg";
// Each colour below has a closed and an open picture, in the order in which ClosedChests and
// OpenChests list them. Chest and ChestOpen name no colour and are in neither array.
inline constexpr const char* ChestOpen = "pictures/chest_open.svg";
inline constexpr const char* ChestRed = "pictures/chest_red.svg";
inline constexpr const char* ChestRedOpen = "pictures/chest_red_open.svg";
inline constexpr const char* ChestPurple = "pictures/chest_purple.svg";
inline constexpr const char* ChestPurpleOpen = "pictures/chest_purple_open.svg";
inline constexpr const char* ChestGrey = "pictures/chest_grey.svg";
inline constexpr const char* ChestGreyOpen = "pictures/chest_grey_open.svg";
inline constexpr const char* ChestOrange = "pictures/chest_orange.svg";
inline constexpr const char* ChestOrangeOpen = "pictures/chest_orange_open.svg";
inline constexpr const char* ChestSkyBlue = "pictures/chest_sky_blue.svg";
inline constexpr const char* ChestSkyBlueOpen = "pictures/chest_sky_blue_open.svg";
inline constexpr const char* ChestGreen = "pictures/chest_green.svg";
inline constexpr const char* ChestGreenOpen = "pictures/chest_green_open.svg";
inline constexpr const char* ChestOceanBlue = "pictures/chest_ocean_blue.svg";
inline constexpr const char* ChestOceanBlueOpen = "pictures/chest_ocean_blue_open.svg";

// Honours
inline constexpr const char* Crown = "pictures/crown.svg";
inline constexpr const char* Trophy = "pictures/trophy.svg";
inline constexpr const char* TrophySilver = "pictures/trophy_silver.svg";
inline constexpr const char* TrophyBronze = "pictures/trophy_bronze.svg";
inline constexpr const char* Medal = "pictures/medal.svg";
inline constexpr const char* MedalSilver = "pictures/medal_silver.svg";
inline constexpr const char* MedalBronze = "pictures/medal_bronze.svg";

// Menu tabs
inline constexpr const char* TabStore = "pictures/tab_store.svg";
inline constexpr const char* TabDaily = "pictures/tab_daily.svg";
// TabHome and Home further down are different files. Taking one for the other compiles and shows
// the wrong picture.
inline constexpr const char* TabHome = "pictures/tab_home.svg";
inline constexpr const char* TabTeam = "pictures/tab_team.svg";
inline constexpr const char* TabLeaderboard = "pictures/tab_leaderboard.svg";

// White glyphs for the face of a button; they take a tint well
inline constexpr const char* Gear = "pictures/gear.svg";
inline constexpr const char* Pause = "pictures/pause.svg";
inline constexpr const char* Play = "pictures/play.svg";
inline constexpr const char* Replay = "pictures/replay.svg";
inline constexpr const char* Home = "pictures/home.svg";
inline constexpr const char* Close = "pictures/close.svg";
// This is the white glyph for a button; CheckGreen is the coloured sign for a panel.
inline constexpr const char* Check = "pictures/check.svg";
inline constexpr const char* Plus = "pictures/plus.svg";
inline constexpr const char* Minus = "pictures/minus.svg";
inline constexpr const char* Info = "pictures/info.svg";
inline constexpr const char* Question = "pictures/question.svg";
inline constexpr const char* ArrowLeft = "pictures/arrow_left.svg";
inline constexpr const char* ArrowRight = "pictures/arrow_right.svg";
inline constexpr const char* ArrowUp = "pictures/arrow_up.svg";
inline constexpr const char* ArrowDown = "pictures/arrow_down.svg";
inline constexpr const char* Sound = "pictures/sound.svg";
inline constexpr const char* SoundOff = "pictures/sound_off.svg";
// Sound and Vibration each have an off picture, but Music has none here, so a music switch has to
// show that state in another way.
inline constexpr const char* Music = "pictures/music.svg";
inline constexpr const char* Vibration = "pictures/vibration.svg";
inline constexpr const char* VibrationOff = "pictures/vibration_off.svg";
inline constexpr const char* Exit = "pictures/exit.svg";
inline constexpr const char* Person = "pictures/person.svg";
inline constexpr const char* Pencil = "pictures/pencil.svg";
inline constexpr const char* Trash = "pictures/trash.svg";
inline constexpr const char* Copy = "pictures/copy.svg";
inline constexpr const char* Spinner = "pictures/spinner.svg";

// Coloured signs for panels
inline constexpr const char* CheckGreen = "pictures/check_green.svg";
inline constexpr const char* CrossRed = "pictures/cross_red.svg";
inline constexpr const char* Lock = "pictures/lock.svg";
// The namespace keeps plain words such as Warning, Copy and Home apart from other names in tandix,
// so write them as Icon::Warning and the like.
inline constexpr const char* Warning = "pictures/warning.svg";
inline constexpr const char* Bell = "pictures/bell.svg";
inline constexpr const char* Mail = "pictures/mail.svg";
inline constexpr const char* Support = "pictures/support.svg";
inline constexpr const char* Shield = "pictures/shield.svg";
inline constexpr const char* Avatar = "pictures/avatar.svg";
inline constexpr const char* Friends = "pictures/friends.svg";
inline constexpr const char* NoConnection = "pictures/no_connection.svg";
inline constexpr const char* Cloud = "pictures/cloud.svg";
inline constexpr const char* Update = "pictures/update.svg";
inline constexpr const char* Eye = "pictures/eye.svg";
inline constexpr const char* Chat = "pictures/chat.svg";
inline constexpr const char* ThumbsUp = "pictures/thumbs_up.svg";
inline constexpr const char* ThumbsDown = "pictures/thumbs_down.svg";
inline constexpr const char* Pointer = "pictures/pointer.svg";           // an orange arrow pointing down
// Place the hand by its fingertip and not by its middle. Drawn at 200 x 200, the tip is 80 from
// the left edge and 24 from the top.
inline constexpr const char* Hand = "pictures/hand.svg";                 // fingertip at 40 % across, 12 % down
// The tip is at the same spot as in Hand, so the two can be swapped to show a tap without moving
// the picture, as long as both are drawn at one size.
inline constexpr const char* HandPressed = "pictures/hand_pressed.svg";  // fingertip at 40 % across, 12 % down

// Decoration
inline constexpr const char* SaleBurst = "pictures/sale_burst.svg";
inline constexpr const char* Sparkle = "pictures/sparkle.svg";  // white
inline constexpr const char* Glow = "pictures/glow.svg";        // white
inline constexpr const char* Rays = "pictures/rays.svg";        // white

// Identity and scenery
inline constexpr const char* Logo = "pictures/logo.svg";                     // 900 x 400
// The sides are 3 to 1, while those of Logo are 9 to 4, so a box made for one does not fit the
// other. LoadingScreen gives Logo a box of its full 900 x 400.
inline constexpr const char* PublisherLogo = "pictures/publisher_logo.svg";  // 600 x 200
inline constexpr const char* AppIcon = "pictures/app_icon.svg";
// Covering takes the larger of the two scales. On a screen of 1080 x 2400 the height needs 1.25,
// which makes the picture 1350 wide, so 270 of the width falls outside the screen.
inline constexpr const char* MenuBackdrop = "pictures/menu_backdrop.svg";  // 1080 x 1920; scale to cover
inline constexpr const char* MenuCloud = "pictures/menu_cloud.svg";
inline constexpr const char* BalloonRed = "pictures/balloon_red.svg";
inline constexpr const char* BalloonPurple = "pictures/balloon_purple.svg";
inline constexpr const char* Butterfly = "pictures/butterfly.svg";
inline constexpr const char* Bubble = "pictures/bubble.svg";
// LoadingScreen draws this with PictureFit::Cover, so parts near the edges can be cut off on
// screens of another shape. Anything that must stay visible belongs near the middle.
inline constexpr const char* LoadingBackdrop = "pictures/loading_backdrop.svg";  // 1080 x 1920; scale to cover

/// Piles of gold, from a handful to a hoard.
inline constexpr const char* GoldBundles[] = {Gold1, Gold2, Gold3, Gold4, Gold5, Gold6};

/// In the order of ChestColor.
inline constexpr const char* ClosedChests[] = {ChestRed,     ChestPurple, ChestGrey,     ChestOrange,
                                               ChestSkyBlue, ChestGreen,  ChestOceanBlue};
// The order is the same as in ClosedChests, so one index from 0 to 6 gives both pictures of a
// colour: 2 is ChestGrey there and ChestGreyOpen here. A new colour goes into both arrays, at the
// place it has in ChestColor. An entry out of order still compiles, but a chest would then change
// colour as it opens.
inline constexpr const char* OpenChests[] = {ChestRedOpen,     ChestPurpleOpen, ChestGreyOpen,     ChestOrangeOpen,
                                             ChestSkyBlueOpen, ChestGreenOpen,  ChestOceanBlueOpen};

}  // namespace tandix::Icon
