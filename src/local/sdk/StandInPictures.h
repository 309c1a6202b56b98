#pragma once

/// The asset names of the pictures that the stand-ins' own screens show: the app's icon and logo, as a store sheet or
/// a notification would, the goods that the house ads advertise, and the symbols of the system's sheets.
namespace tandix::StandInPicture {

// The app
inline constexpr const char* AppIcon = "pictures/app_icon.svg";
inline constexpr const char* Logo = "pictures/logo.svg";  // 900 x 400

// What the house ads and the help pages show
inline constexpr const char* Coin = "pictures/coin.svg";
inline constexpr const char* Diamond = "pictures/diamond.svg";
inline constexpr const char* Star = "pictures/star.svg";
inline constexpr const char* StarEmpty = "pictures/star_empty.svg";
inline constexpr const char* Heart = "pictures/heart.svg";
inline constexpr const char* Hint = "pictures/hint.svg";
inline constexpr const char* Freeze = "pictures/freeze.svg";
inline constexpr const char* Magnet = "pictures/magnet.svg";
inline constexpr const char* Ufo = "pictures/ufo.svg";
inline constexpr const char* PiggyBank = "pictures/piggy_bank.svg";
inline constexpr const char* ChestOpen = "pictures/chest_open.svg";

// The system's sheets
inline constexpr const char* ArrowRight = "pictures/arrow_right.svg";
inline constexpr const char* Cloud = "pictures/cloud.svg";
inline constexpr const char* Copy = "pictures/copy.svg";
inline constexpr const char* Friends = "pictures/friends.svg";
inline constexpr const char* Mail = "pictures/mail.svg";
inline constexpr const char* Shield = "pictures/shield.svg";

}  // namespace tandix::StandInPicture
