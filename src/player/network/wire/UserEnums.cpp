#include "player/network/wire/UserEnums.h"

namespace tandix {

std::string_view ToString(PowerUpTypes type) {
    switch (type) {
        case PowerUpTypes::Hint: return "Hint";
        case PowerUpTypes::FreezeTime: return "FreezeTime";
        case PowerUpTypes::Magnet: return "Magnet";
        case PowerUpTypes::ExtraTime: return "ExtraTime";
    }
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

}  // namespace tandix
