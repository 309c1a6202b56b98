/*
 * Opens the Treasure Quest popups and info view directly from the menu, filled with fixed sample
 * figures. The table at the end pairs a screen name and a stage with a function that takes the
 * Driver. The popup openers fill a shared args object and move it into the popup controller, while
 * the info view needs just the pot. Scenes that differ only in state or figures share a template,
 * whose instantiations fit the table as plain functions.
 */
#include <memory>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "drive/Screens.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "platform/storage/Prefs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int Pot = 2000;

template <LiveOpsStates State>
void OpenStarter(Driver&) {
    auto args = std::make_shared<TreasureQuestPopupArgs>();
    args->TreasureQuestState = State;
    // The countdown ends 18000 seconds ahead, or five hours, for an available quest, and 1500
    // seconds ahead, or 25 minutes, for the cooldown.
    args->Time = ServerNow() + (State == LiveOpsStates::Available ? 5 * 3600 : 1500);
    args->Participants = 100;
    args->Reward = Pot;
    args->IsNewCanvas = true;
    Popups().ShowTreasureQuestPopup(std::move(args));
}

template <TreaseQuestJoinedPopupState Scene, int Streak, int Participants, bool Tutorial = false>
void OpenProgress(Driver& driver) {
    // This is a stored preference, so it outlasts the popup. The tutorial scene alone leaves it as
    // it was.
    if (!Tutorial) Prefs::SetInt("IsFtueCompleted", 1);
    // The reward that follows the last step shares the pot among the field the race itself holds.
    if (Scene == TreaseQuestJoinedPopupState::Reward) Controllers().TreasureQuest->UpdateParticipantCount(Participants);
    auto args = std::make_shared<TreasureQuestProgressPopupArgs>();
    args->PopupState = Scene;
    args->Streak = Streak;
    args->Participants = Participants;
    args->Reward = Pot;
    args->Time = ServerNow() + 15 * 3600;
    args->TotalLevels = 8;
    args->TraceLog = "Sample";
    args->IsNewCanvas = true;
    Popups().ShowTreasureQuestProgressPopup(std::move(args));
    driver.Wait(Scene == TreaseQuestJoinedPopupState::Static ? 1 : 3);
}

void OpenJoining(Driver& driver) {
    auto args = std::make_shared<TreasureQuestJoiningPopupArgs>();
    args->TreasureQuestState = LiveOpsStates::InProgress;
    args->Participants = 100;
    args->Reward = Pot;
    args->Time = ServerNow() + 86400;
    args->IsNewCanvas = true;
    Popups().ShowTreasureQuestJoiningPopup(std::move(args));
    driver.Wait(3);
}

void OpenReward(Driver&) {
    auto args = std::make_shared<TreasureQuestRewardPopupArgs>();
    // Nine players sharing 2000 get 222.2 each, and 223 is that share rounded up. Change it
    // together with Pot or the count below.
    args->Reward = 223;
    args->TotalReward = Pot;
    args->Participants = 9;
    args->IsNewCanvas = true;
    Popups().ShowTreasureQuestRewardPopup(true, std::move(args));
}

using enum TreaseQuestJoinedPopupState;

}  // namespace

const Screens TreasureQuestScreens{
    {"TreasureQuestPopup", Stage::Menu, OpenStarter<LiveOpsStates::Available>},
    {"TreasureQuestPopupCoolDown", Stage::Menu, OpenStarter<LiveOpsStates::CoolDown>},
    {"TreasureQuestProgressPopupJoining", Stage::Menu, OpenJoining},
    {"TreasureQuestProgressPopup", Stage::Menu, OpenProgress<Static, 3, 47>},
    {"TreasureQuestProgressPopupLevelComplete", Stage::Menu, OpenProgress<LevelComplete, 4, 33>},
    {"TreasureQuestProgressPopupLevelFail", Stage::Menu, OpenProgress<LevelFail, 4, 35>},
    {"TreasureQuestProgressPopupReward", Stage::Menu, OpenProgress<Reward, 8, 7>},
    {"TreasureQuestProgressPopupTutorial", Stage::Menu, OpenProgress<Joining, 0, 100, true>},
    {"TreasureQuestRewardPopup", Stage::Menu, OpenReward},
    {"TreasureQuestInfoView", Stage::Menu, [](Driver&) { Popups().ShowTreasureQuestInfoView(Pot); }},
};

}  // namespace tandix
