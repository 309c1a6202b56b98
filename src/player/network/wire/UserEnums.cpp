/*
 * Gives the names of the boosters and trackers, and turns a tracker's name back into its member.
 * The strings of the two tracker functions have to stay the same, or a stored name would come back
 * as None.
 */
#include "player/network/wire/UserEnums.h"

#include "core/util/CommonUtil.h"

namespace tandix {

std::string_view ToString(PowerUpTypes type) {
    switch (type) {
        case PowerUpTypes::Hint: return "Hint";
        case PowerUpTypes::FreezeTime: return "FreezeTime";
        case PowerUpTypes::Magnet: return "Magnet";
        case PowerUpTypes::ExtraTime: return "ExtraTime";
    }
    // Reached only by a number without a member, such as the 0 of a value-initialised
    // PowerUpTypes.
    return {};
}

std::string_view ToString(TrackerTypes type) {
    switch (type) {
        case TrackerTypes::None: return "None";
        case TrackerTypes::Organic: return "Organic";
        case TrackerTypes::Google: return "Google";
        case TrackerTypes::Facebook: return "Facebook";
        case TrackerTypes::FriendInvite: return "FriendInvite";
    }
    return {};
}

// One of the shared helpers of core/util/CommonUtil.h, defined here beside the members it names.
TrackerTypes CommonUtil::GetTrackerTypeEnumValueFromString(std::string_view trackerType) {
    if (trackerType == "Organic") return TrackerTypes::Organic;
    if (trackerType == "Google") return TrackerTypes::Google;
    if (trackerType == "Facebook") return TrackerTypes::Facebook;
    if (trackerType == "FriendInvite") return TrackerTypes::FriendInvite;
    // Also the result for an empty or unknown name and for other casing, such as "google".
    return TrackerTypes::None;
}

}  // namespace tandix
