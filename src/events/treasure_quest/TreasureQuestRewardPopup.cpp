/*
 * Presents the player's share of the pot and pays it out on one claim. ArrangePopup fills the
 * texts and the row of co-winners from the popup's arguments and starts the guard timer that lets
 * ClaimReward answer. OpenWithQueueSystem decides how the popup lives: in the queue it closes
 * through ClosePopup, otherwise it shows itself, watches the other popups in OnUpdate and removes
 * itself a second after the claim. The gold is credited by one event, and the coin flight follows
 * as a separate step.
 */
#include "events/treasure_quest/TreasureQuestRewardPopup.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "events/treasure_quest/TreasureQuestUserAvatar.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WallClock.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

#include "events/treasure_quest/TreasureQuestScreenParts.h"

namespace tandix {

using namespace treasure_quest_screens;

void TreasureQuestRewardPopup::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Winner!", {Stack({Confetti(), Prize(Icon::Gold4, 300)}),
                           Row({View<TreasureQuestUserAvatar>(true, 120).Bind(_treasureQuestUserAvatar),
                                Picture(Icon::Coin).Size(110), Label(Theme::Huge).Bind(_rewardAmount)})
                               .Gap(12),
                           Label(Theme::Body).Bind(_descText), Stack().Size(720, 150).Bind(_profilesParent),
                           Row({Label("Grand Prize", Theme::Body.Sized(36)), Picture(Icon::Coin).Size(54),
                                Label(Theme::Strong).Bind(_grandPrizeText)})
                               .Gap(10),
                           Button("Claim").Named("claim").Shine().OnTap(this, &TreasureQuestRewardPopup::ClaimReward)})
            .Ribbon(Theme::Yellow));
}

void TreasureQuestRewardPopup::ArrangePopup() {
    const auto& args = Args<TreasureQuestRewardPopupArgs>();
    _share = args.Reward;
    _rewardAmount->SetText(args.Reward);
    _grandPrizeText->SetText(args.TotalReward);
    _treasureQuestUserAvatar->Initialize();
    SetOtherParticipants(args.Participants);
    Run([](TreasureQuestRewardPopup* self) -> Task {
        co_await RealSeconds(RewardGuardSeconds);
        self->_canClose = true;
    }(this));
    // Outside the queue nobody else shows it.
    if (!args.OpenWithQueueSystem) Show();
    if (!ControllerManager::Instance()) return;
    Controllers().TreasureQuest->SetGameStart(true);
    GenerateLog("TreasureQuestRewardShown");
}

void TreasureQuestRewardPopup::SetOtherParticipants(int totalParticipants) {
    // The total counts the player too: 1 is a lone winner, 2 reads "1 other winner!".
    const int others = totalParticipants - 1;
    if (others < 1) {
        // A lone winner shares with nobody: the prize closes up over the empty rows.
        _descText->SetText("");
        _descText->SetVisible(false);
        _profilesParent->SetVisible(false);
        _treasureQuestUserAvatar->UpdateStickerAndFrame();
        return;
    }
    _descText->SetText(
        fmt::format("You are sharing the reward with {} other {}", others, others == 1 ? "winner!" : "winners!"));
    // The sentence gives the full number while the row stops at nine: 12 winners read "11 other
    // winners!" over nine avatars. The count is at least 1 here, which the division in
    // UpdateProfileStickers relies on.
    UpdateProfileStickers(std::min(others, 9));
}

void TreasureQuestRewardPopup::UpdateProfileStickers(int participants) {
    SeedForToday();
    // Whole units, centred on the panel: nine avatars get 700 / 9 = 77 and first = 38 - 346 =
    // -308, so they run from -308 to 308; a single one gets 350 - 350 = 0. At 77 apart, avatars of
    // 86 overlap, hence the stacking below.
    const int spacing = 700 / participants;
    const int first = spacing / 2 - (participants * spacing) / 2;
    for (int i = 0; i < participants; ++i) {
        Widget* copy =
            _profilesParent->Add(View<TreasureQuestUserAvatar>(false, 86).Pin(Anchor::Center, first + i * spacing, 20));
        auto& avatar = *static_cast<TreasureQuestUserAvatar*>(copy);
        avatar.Initialize();
        avatar.UpdateStickerAndFrame();
        // The right half lies under the left, its far end lowest.
        if (i > participants / 2) copy->GetNode().SetSiblingIndex(0);
    }
    _treasureQuestUserAvatar->UpdateStickerAndFrame();
}

void TreasureQuestRewardPopup::OnUpdate() {
    // A claimed popup is left out because the claim has its own one-second timer to remove it.
    if (!_isClose && !Args<TreasureQuestRewardPopupArgs>().OpenWithQueueSystem && !Popups().IsPopupActive()) Remove();
}

void TreasureQuestRewardPopup::ClaimReward() {
    if (_isClose || !_canClose) return;
    // Set before anything is fired, so a second tap returns at the check above and the share is
    // not paid twice.
    _isClose = true;
    PlayClickButtonAudio();
    const auto& args = Args<TreasureQuestRewardPopupArgs>();
    // The prize is the Reward state's: only the claim that ends it pays. Another popup of the same prize, shown before
    // that claim, closes without paying again.
    const bool isPrizeDue = Controllers().TreasureQuest->IsCurrentStateReward();
    // Must come after the state is read: this claim ends the Reward state, and a later reading
    // would withhold the gold.
    Controllers().TreasureQuest->RewardIsClaimed(_share);
    if (isPrizeDue) EventManager::DoFireAddGoldEvent({_share, "TreasureQuestGold"});
    // The values are taken now: the flight may start after this popup is gone.
    const int share = _share;
    if (args.OpenWithQueueSystem) {
        ClosePopup();
        if (isPrizeDue) GiveGoldReward(share);
    } else if (isPrizeDue) {
        // Runs on the controller because the popup removes itself after 1 s, before the flight
        // starts at 1.25 s.
        Controllers().TreasureQuest->Run([](int share) -> Task {
            co_await RealSeconds(1.25f);
            GiveGoldReward(share);
        }(share));
    }
    EventManager::DoFireTreasureQuestProgressViewCloseEvent();
    if (!args.OpenWithQueueSystem) {
        Run([](TreasureQuestRewardPopup* self) -> Task {
            co_await RealSeconds(1);
            self->Remove();
        }(this));
    }
    GenerateLog("TreasureQuestRewardIsClaimed");
}

void TreasureQuestRewardPopup::GiveGoldReward(int share) {
    if (!ControllerManager::Instance() || !Controllers().UserController) return;
    // The share is already in the balance, so it is taken off for display: a balance of 700 with a
    // share of 200 shows 500 before the coins fly. The floor of 0 covers a balance smaller than
    // the share.
    EventManager::DoFireGoldTextEvent(std::max(Controllers().UserController->GetGold() - share, 0));
    EventManager::DoFireGoldAnimationEvent(share);
}

void TreasureQuestRewardPopup::GenerateLog(const std::string& initialLog) const {
    const auto& args = Args<TreasureQuestRewardPopupArgs>();
    SupportLog(fmt::format("{} Reward  -> {} ParticipantCount -> {} TotalReward -> {} QueueSystem -> {}", initialLog,
                           _share, args.Participants, args.TotalReward, args.OpenWithQueueSystem ? "True" : "False"));
    CrashlyticsLog(initialLog);
}

void TreasureQuestRewardPopup::SupportLog(const std::string& log) {
    if (ControllerManager* registry = ControllerManager::Instance(); registry && registry->SupportLogController)
        registry->SupportLogController->Log(log, "TreasureQuestRewardPopup");
}

}  // namespace tandix
