/*
 * Opens the pinata popups on the menu stage, one table entry per sample. The join and reward
 * samples build their arguments by hand, while the finish and progress samples show the view data
 * of the live party. The progress sample therefore changes that party's candy count before it asks
 * for the data.
 */
#include <memory>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "events/pinata/PinataPartySystem.h"
#include "events/pinata/PinataPopupArgs.h"
#include "platform/storage/Prefs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

PinataPartySystem& Party() {
    return *Controllers().PinataParty;
}

void OpenJoin(Driver&) {
    auto args = std::make_shared<PinataJoinPopupArgs>();
    args->State = LiveOpsStates::Available;
    args->Time = ServerNow() + 2 * 86400;
    args->IsNewCanvas = true;
    Popups().ShowPinataPartyJoinPopup(std::move(args));
}

// Template parameters keep each variant a plain function of the Driver, which is the form the
// table entries take.
template <int Candies, bool Tutorial = false>
void OpenProgress(Driver& driver) {
    // Passes the difference to the target: with 5 collected, a target of 7 adds 2, and a rerun
    // adds 0.
    Party().AddCandies(Candies - Party().GetCollectedCandies());
    if (Tutorial) {
        // Both branches write the tutorial state, so a sample does not inherit it from the one
        // before.
        Prefs::SetInt("PinataTutorialShown", 0);
    } else {
        Party().SetTutorialShown();
    }
    Popups().ShowPinataPartyProgressPopup(Party().GetPinataPartyViewData());
    driver.Wait(1);
}

void OpenReward(Driver&) {
    auto data = std::make_shared<PinataRewardViewData>();
    data->RewardCount = 1;
    data->State = LiveOpsStates::InProgress;
    data->GameRewards = {{100, RewardType::Gold}, {1, RewardType::FreezeTime}, {1, RewardType::Magnet}};
    data->PinataParty = &Party();
    data->IsNewCanvas = true;
    Popups().ShowPinataPartyRewardPopup(true, std::move(data));
}

}  // namespace

const Screens PinataScreens{
    {"PinataJoinPopupView", Stage::Menu, OpenJoin},
    {"PinataFinishPopupView", Stage::Menu,
     [](Driver&) { Popups().ShowPinataPartyFinishPopup(Party().GetPinataPartyViewData()); }},
    {"PinataPartyProgressView", Stage::Menu, OpenProgress<3>},
    {"PinataPartyProgressViewClaimable", Stage::Menu, OpenProgress<7>},
    {"PinataPartyProgressViewTutorial", Stage::Menu, OpenProgress<3, true>},
    {"PinataPartyRewardView", Stage::Menu, OpenReward},
    {"PinataInfoView", Stage::Menu, [](Driver&) { Popups().ShowPinataPartyInfoView(); }},
};

}  // namespace tandix
