/*
 * Subtracts the ad controller's last recorded opening from server time, so the result grows until
 * another video opens.
 */
#include "level_ui/common/VideoTime.h"

#include "ads/AdvertisementController.h"
#include "core/ControllerManager.h"
#include "core/time/TimeController.h"

namespace tandix {

int SecondsSinceVideoOpened() {
    return Controllers().TimeController->GetServerUTCTimestamp() -
           Controllers().AdvertisementController()->LastRewardedOpenTime;
}

}  // namespace tandix
