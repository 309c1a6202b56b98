/*
 * Lays out and runs four screens of the race: the starter popup, the joining popup, the reward
 * popup and the how-to-play view. In the popups BuildLayout binds the handles and ArrangePopup
 * fills them from the typed Args. The starter popup sends itself with the join event and closes
 * when UpdatePopup answers; the joining popup counts up the field and then calls BeforeClose; the
 * reward popup pays the player's share and starts the gold flight. Timed guards and one-way flags
 * keep an early or repeated tap from closing or paying twice.
 */
#include "events/treasure_quest/TreasureQuestEntryScreens.h"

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

namespace tandix {
namespace {

// Counted from ArrangePopup. The participant count needs about 2.3 seconds, a wait of 1 and a run
// of 1.3, so this guard outlasts it.
constexpr float JoiningGuardSeconds = 3.5f;
constexpr float RewardGuardSeconds = 3;

/// The crowd looks the same all day.
void SeedForToday() {
    // Reseeds the shared generator, so call it right before the avatars choose their looks; the
    // same day number gives the same crowd.
    Random::Seed(WallClock::ToLocal(WallClock::Now()).day);
}

Ui PotRow(Handle<LabelWidget>& amount) {
    return Card(Theme::Orange, {Label("Grand Prize", Theme::Small).FontSize(40),
                                Row({Picture(Icon::Coin).Size(96), Label(Theme::Huge).Bind(amount)}).Gap(12)});
}

}  // namespace

// The starter popup

void TreasureQuestPopup::BuildLayout() {
    // Both texts and both buttons are built; ArrangePopup then shows the pair that fits the state.
    const Ui available =
        Label("Win <color=#ffdd14>7 levels in a row</color> to reach the treasure!\nThe winners share the grand prize.",
              Theme::Body)
            .Bind(_availableText);
    const Ui coolDown = Label("You fell off the stones!\nThe next race opens when the time is up.", Theme::Body)
                            .Hidden()
                            .Bind(_coolDownText);
    Add(Dimmer());
    Add(Dialog("Treasure Quest",
               {Prize(Icon::Chest, 300), available, coolDown, PotRow(_grandPriceText),
                Pill({Picture(Icon::Clock).Size(56), Label(Theme::Small).FontSize(40).SingleLine().Bind(_timerText)}),
                Button("Join")
                    .Named("join")
                    .Shine()
                    .OnTap(this, &TreasureQuestPopup::OnJoinButtonClicked)
                    .Bind(_joinButton),
                Button("Okay", Theme::Secondary)
                    .Named("okay")
                    .Hidden()
                    .OnTap(this, &TreasureQuestPopup::OnCloseButtonClicked)
                    .Bind(_okayButton)})
            .Ribbon(Theme::Blue)
            .OnClose(this, &TreasureQuestPopup::OnCloseButtonClicked));
}

void TreasureQuestPopup::ArrangePopup() {
    const auto& args = Args<TreasureQuestPopupArgs>();
    StartTimer(args.Time);
    // Any state but Available gets the cool-down text and Okay.
    const bool isAvailable = args.TreasureQuestState == LiveOpsStates::Available;
    _joinButton->SetVisible(isAvailable);
    _availableText->SetVisible(isAvailable);
    _okayButton->SetVisible(!isAvailable);
    _coolDownText->SetVisible(!isAvailable);
    _grandPriceText->SetText(args.Reward);
    if (!ControllerManager::Instance()) return;
    if (isAvailable) Controllers().AnalyticsController->TreasureQuestJoinPopupShown();
    Controllers().TreasureQuest->SetFirstTimeOpened();
}

void TreasureQuestPopup::UpdateTimerBarUI(int endTime) {
    if (ControllerManager::Instance()) _timerText->SetText(Controllers().TimeController->GetRemaningTimerText(endTime));
}

void TreasureQuestPopup::OnJoinButtonClicked() {
    // The popup does not close itself here: it goes along with the event, and UpdatePopup closes
    // it once the join is answered.
    EventManager::DoFireTreasureQuestJoinEvent({this});
    PlayClickButtonAudio();
}

void TreasureQuestPopup::UpdatePopup(const TreasureQuestPopupArgs& args) {
    ClosePopup(true, args.OnPopupClose);
}

// The joining popup

void TreasureQuestProgressPopupJoining::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Finding Rivals",
               {Stack().Size(720, 330).Bind(_crowd),
                Row({Picture("👥").Size(80), Label("0/<size=35> </size>100", Theme::Huge).Bind(_participantsText)})
                    .Gap(12),
                PotRow(_rewardText),
                Button("Continue")
                    .Named("continue")
                    .OnTap(this, &TreasureQuestProgressPopupJoining::OnCloseButtonClicked)
                    .Bind(_continueButton)})
            .Ribbon(Theme::Blue));
}

void TreasureQuestProgressPopupJoining::ArrangePopup() {
    _rewardText->SetText(Args<TreasureQuestJoiningPopupArgs>().Reward);
    for (int i = 0; i < 15; ++i) {
        // Slot 7 is column 2 of the middle row, at x = -300 + 300 + 40 = 40 and y = 0, where the
        // larger avatar added after the loop would cover it.
        if (i == 7) continue;  // the player's place
        const float x = -300 + (i % 5) * 150.0f + (i / 5 % 2) * 40;
        const float y = 100 - (i / 5) * 100.0f;
        _crowd->Add(View<TreasureQuestUserAvatar>(false, 92).Pin(Anchor::Center, x, y).Hidden());
    }
    // Added last, so AddParticipants also reaches the player last.
    _crowd->Add(View<TreasureQuestUserAvatar>(true, 120).Pin(Anchor::Center, 0, 0).Hidden());
    // The lambda object is gone after this statement while the coroutine lives on, so the popup is
    // passed as a parameter: parameters are copied into the coroutine's frame, captures are not.
    Run([](TreasureQuestProgressPopupJoining* self) -> Task {
        co_await RealSeconds(JoiningGuardSeconds);
        self->_animationComplete = true;
    }(this));
}

void TreasureQuestProgressPopupJoining::OnPopupInit() {
    // Stays off until the count in AddParticipants completes.
    _continueButton->SetInteractable(false);
    Run(AddParticipants());
}

Task TreasureQuestProgressPopupJoining::AddParticipants() {
    co_await RealSeconds(1);
    const int participants = Args<TreasureQuestJoiningPopupArgs>().Participants;
    // Not awaited, so the avatars below are updated while the number climbs: 15 at 0.05 seconds
    // take about 0.75 of its 1.3.
    Animate(0, participants, 1.3f,
            [this](int n) { _participantsText->SetText(fmt::format("{}/<size=35> </size>100", n)); })
        .Unscaled()
        .OnComplete(this, [this] {
            _continueButton->SetInteractable(true);
            _participantsText->GetNode().PunchScale(Vec3(0.3f), 0.5f).Unscaled();
        });
    SeedForToday();
    // Handles are gathered first because the loop pauses between avatars: the child list may
    // change and an avatar may go meanwhile, which the null check skips.
    std::vector<Handle<TreasureQuestUserAvatar>> avatars;
    for (const auto& child : _crowd->GetNode().Children())
        if (auto* avatar = child->Find<TreasureQuestUserAvatar>()) avatars.emplace_back(avatar);
    for (const Handle<TreasureQuestUserAvatar>& avatar : avatars) {
        if (avatar) avatar->UpdateStickerAndFrame();
        co_await Seconds(0.05f);
    }
}

void TreasureQuestProgressPopupJoining::OnCloseButtonClicked() {
    // Here _canClose means that closing has begun, so BeforeClose runs once however often the
    // button is tapped.
    if (_canClose || !_animationComplete) return;
    _canClose = true;
    PlayClickButtonAudio();
    Args<TreasureQuestJoiningPopupArgs>().BeforeClose();
    ClosePopup();
}

// The reward popup

void TreasureQuestRewardPopup::BuildLayout() {
    Add(Dimmer());
    Add(Dialog("Winner!", {Stack({Confetti(), Prize(Icon::Gold4, 300)}),
                           Row({Picture(Icon::Coin).Size(110), Label(Theme::Huge).Bind(_rewardAmount)}).Gap(12),
                           Label(Theme::Body).Bind(_descText), Stack().Size(720, 150).Bind(_profilesParent),
                           Row({Label("Grand Prize", Theme::Caption), Picture(Icon::Coin).Size(54),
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
    // Participants includes the player. Requiring at least one other also keeps the division by
    // shown below from being by zero.
    const int others = args.Participants - 1;
    if (others >= 1) {
        _descText->SetText(
            fmt::format("You are sharing the reward with {} other {}", others, others == 1 ? "winner!" : "winners!"));
        SeedForToday();
        // At most 9 pictures, though the text gives the full number of others.
        const int shown = std::min(others, 9);
        const int spacing = 700 / shown;
        // Centres the row. With 3 others: spacing 233, first = 116 - 349 = -233, so the avatars
        // stand at -233, 0 and 233.
        const int first = spacing / 2 - (shown * spacing) / 2;
        for (int i = 0; i < shown; ++i) {
            Widget* avatar = _profilesParent->Add(
                View<TreasureQuestUserAvatar>(false, 86).Pin(Anchor::Center, first + i * spacing, 20));
            static_cast<TreasureQuestUserAvatar*>(avatar)->UpdateStickerAndFrame();
        }
    } else {
        _descText->SetText("");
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
    // Outside the queue an unclaimed popup removes itself when no popup is active. After a claim
    // _isClose stops this, leaving the end to Hide.
    if (!_isClose && !Args<TreasureQuestRewardPopupArgs>().OpenWithQueueSystem && !Popups().IsPopupActive()) Remove();
}

void TreasureQuestRewardPopup::ClaimReward() {
    // The guard time must have passed, and _isClose lets only the first tap through, so the share
    // is paid once.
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
        // The share has been added to the balance by now, so it is taken off again for the text to
        // start from: with 1200 in the balance and a share of 200 it shows 1000 before the coins
        // fly.
        EventManager::DoFireGoldTextEvent(std::max(Controllers().UserController->GetGold() - share, 0));
        EventManager::DoFireGoldAnimationEvent(share);
    };
    if (args.OpenWithQueueSystem) {
        ClosePopup();
        flyGold();
    } else {
        // Runs on the race's controller, since this popup is hidden below and may be gone within
        // 1.25 seconds. The closure goes in as a parameter, for the same reason as the popup
        // pointer in the joining guard.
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
    // Also runs without the controllers, with the event's name alone.
    CrashlyticsLog(initialLog);
}

// The info view

void TreasureQuestInfoView::BuildLayout() {
    // _reward is read as the layout is built, so it has to be set before that.
    const UiList rules = {
        Row({Picture("🏆").Size(90), Label("Win levels in a row to climb the stones.", Theme::Body).AlignLeft().Grow()})
            .Gap(20),
        Row({Picture("🎯").Size(90),
             Label("Only a win at the first try moves you up. A loss drops you in the sea.", Theme::Body)
                 .AlignLeft()
                 .Grow()})
            .Gap(20),
        Row({Picture("🤝").Size(90),
             Label("Everyone who reaches the treasure shares the grand prize.", Theme::Body).AlignLeft().Grow()})
            .Gap(20),
        Row({Picture(Icon::Coin).Size(90), Label(fmt::format("Grand prize: {}", _reward), Theme::Strong)}).Gap(20)};
    Add(Dimmer().OnTap(this, &TreasureQuestInfoView::OnCloseButtonClicked));
    Add(Dialog("How to Play", rules)
            .Ribbon(Theme::Blue)
            .OnClose(this, &TreasureQuestInfoView::OnCloseButtonClicked)
            .Bind(_container));
}

void TreasureQuestInfoView::OnEnable() {
    // Closing only hides the view, so the flag has to be cleared for the next opening.
    _isClose = false;
    if (!_container) return;
    _container->SetScale(0.6f);
    _container->GetNode().TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
}

void TreasureQuestInfoView::OnCloseButtonClicked() {
    // Sets the flag and tests its old value in one step, so taps during the 0.2-second shrink do
    // not start it again.
    if (std::exchange(_isClose, true)) return;
    _container->GetNode().TweenScale(0.8f, 0.2f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] {
        SetVisible(false);
    });
}

}  // namespace tandix
