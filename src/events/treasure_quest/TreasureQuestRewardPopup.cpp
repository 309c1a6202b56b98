#include "events/treasure_quest/TreasureQuestRewardPopup.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "events/treasure_quest/TreasureQuestUserAvatar.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/WallClock.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"
#include "ui/theme/Icon.h"

#include "events/treasure_quest/TreasureQuestScreenParts.h"

namespace tandix {

using namespace treasure_quest_screens;

void TreasureQuestRewardPopup::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Winner!", {Stack({Confetti(), Prize(Icon::Gold4, 300)}),
                           Row({Picture(Icon::Coin).Size(110), Label(Theme::Huge).Bind(_rewardAmount)}).Gap(12),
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
    const int others = args.Participants - 1;
    if (others >= 1) {
        _descText->SetText(
            fmt::format("You are sharing the reward with {} other {}", others, others == 1 ? "winner!" : "winners!"));
        SeedForToday();
        const int shown = std::min(others, 9);
        const int spacing = 700 / shown;
        const int first = spacing / 2 - (shown * spacing) / 2;
        for (int i = 0; i < shown; ++i) {
            Widget* avatar = _profilesParent->Add(
                View<TreasureQuestUserAvatar>(false, 86).Pin(Anchor::Center, first + i * spacing, 20));
            static_cast<TreasureQuestUserAvatar*>(avatar)->UpdateStickerAndFrame();
        }
    } else {
        // A lone winner shares with nobody: the prize closes up over the empty rows.
        _descText->SetText("");
        _descText->SetVisible(false);
        _profilesParent->SetVisible(false);
    }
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

void TreasureQuestRewardPopup::OnUpdate() {
    if (!_isClose && !Args<TreasureQuestRewardPopupArgs>().OpenWithQueueSystem && !Popups().IsPopupActive()) Remove();
}

void TreasureQuestRewardPopup::ClaimReward() {
    if (_isClose || !_canClose) return;
    _isClose = true;
    PlayClickButtonAudio();
    const auto& args = Args<TreasureQuestRewardPopupArgs>();
    Controllers().TreasureQuest->RewardIsClaimed(_share);
    EventManager::DoFireAddGoldEvent({_share, "TreasureQuestGold"});
    // The values are taken now: the flight may start after this popup is gone.
    const int share = _share;
    const auto flyGold = [share] {
        if (!ControllerManager::Instance() || !Controllers().UserController) return;
        EventManager::DoFireGoldTextEvent(std::max(Controllers().UserController->GetGold() - share, 0));
        EventManager::DoFireGoldAnimationEvent(share);
    };
    if (args.OpenWithQueueSystem) {
        ClosePopup();
        flyGold();
    } else {
        Controllers().TreasureQuest->Run([](auto fly) -> Task {
            co_await RealSeconds(1.25f);
            fly();
        }(flyGold));
    }
    EventManager::DoFireTreasureQuestProgressViewCloseEvent();
    if (!args.OpenWithQueueSystem) Hide({}, true);
    GenerateLog("TreasureQuestRewardIsClaimed");
}

void TreasureQuestRewardPopup::GenerateLog(const std::string& initialLog) const {
    const auto& args = Args<TreasureQuestRewardPopupArgs>();
    if (ControllerManager::Instance())
        Controllers().SupportLogController->Log(
            fmt::format("{} Reward  -> {} ParticipantCount -> {} TotalReward -> {} QueueSystem -> {}", initialLog,
                        _share, args.Participants, args.TotalReward, args.OpenWithQueueSystem ? "True" : "False"),
            "TreasureQuestRewardPopup");
    CrashlyticsLog(initialLog);
}

}  // namespace tandix
