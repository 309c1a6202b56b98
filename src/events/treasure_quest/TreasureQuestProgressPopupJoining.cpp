/*
 * Shows the field filling up after the player joins: the avatars get their stickers one by one
 * while a counter climbs to the number of participants and lands with a stamp. ArrangePopup lays
 * out the crowd and starts a guard timer; OnPopupInit locks the button and starts AddParticipants,
 * which runs the avatars, the count and the stamp side by side. Continue has to pass two gates,
 * the end of the count and the guard, before it runs the caller's BeforeClose and closes the
 * popup.
 */
#include "events/treasure_quest/TreasureQuestProgressPopupJoining.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/events/EventManager.h"
#include "core/support/SupportLogController.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "events/treasure_quest/TreasureQuestPopupArgs.h"
#include "events/treasure_quest/TreasureQuestStampEffect.h"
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

void TreasureQuestProgressPopupJoining::BuildLayout() {
    Add(Dimmer());
    Add(Dialog(
            "Finding Rivals",
            {Stack().Size(720, 330).Bind(_crowd),
             Stack({View<TreasureQuestStampEffect>(300).Pin(Anchor::Center).Bind(_playersCountEffect),
                    Row({Picture("👥").Size(80), Label("0/<size=35> </size>100", Theme::Huge).Bind(_participantsText)})
                        .Gap(12)
                        .Bind(_playersCountTransform)}),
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
        if (i == 7 || i == 12) continue;  // the player's place, and the room for its "YOU" below
        // Five columns 150 apart and three rows 100 apart, centred on the panel: slot 7 is column
        // 2 of row 1, so x = -300 + 300 = 0 and y = 0, the player's spot. Skipping two slots
        // leaves 13 rivals.
        const float x = -300 + (i % 5) * 150.0f;
        const int row = i / 5;
        const float y = 100 - static_cast<float>(row) * 100.0f;
        _crowd->Add(View<TreasureQuestUserAvatar>(false, 92).Pin(Anchor::Center, x, y).Hidden());
    }
    // Added after the rivals, so it lies over them and comes last in Avatars(), the order
    // SpawnAvatars counts on.
    _crowd->Add(View<TreasureQuestUserAvatar>(true, 120).Pin(Anchor::Center, 0, 0).Hidden());
    for (TreasureQuestUserAvatar* avatar : Avatars()) avatar->Initialize();
    Run([](TreasureQuestProgressPopupJoining* self) -> Task {
        co_await RealSeconds(JoiningGuardSeconds);
        self->_animationComplete = true;
    }(this));
}

void TreasureQuestProgressPopupJoining::OnPopupInit() {
    _continueButton->SetInteractable(false);
    _playersCountEffect->SetEffectsState(false);
    Run(AddParticipants());
}

Task TreasureQuestProgressPopupJoining::AddParticipants() {
    co_await RealSeconds(1);
    _spawningAvatarsCor.Stop();
    _spawningAvatarsCor = Run(SpawnAvatars());
    const float participants = static_cast<float>(Args<TreasureQuestJoiningPopupArgs>().Participants);
    Animate(0.0f, participants, 1.3f,
            [this](float n) { _participantsText->SetText(fmt::format("{}/<size=35> </size>100", TruncateToInt(n))); })
        .Unscaled()
        .OnComplete(this, [this] { _continueButton->SetInteractable(true); });
    // Runs beside the count: 1 s of swelling, the 0.2 s pause and 0.2 s of shrinking put the
    // splash at about 1.4 s, just after the number lands at 1.3 s.
    PlayStampEffect(*_playersCountTransform, 0.2f);
}

// The count swells while it runs and lands with a stamp.
void TreasureQuestProgressPopupJoining::PlayStampEffect(Widget& transform, float delay) {
    _playersCountEffect->Play(transform, 0, 1, delay);
}

std::vector<TreasureQuestUserAvatar*> TreasureQuestProgressPopupJoining::Avatars() const {
    std::vector<TreasureQuestUserAvatar*> avatars;
    for (const auto& child : _crowd->GetNode().Children())
        if (auto* avatar = child->Find<TreasureQuestUserAvatar>()) avatars.push_back(avatar);
    return avatars;
}

Task TreasureQuestProgressPopupJoining::SpawnAvatars() {
    SeedForToday();
    std::vector<Handle<TreasureQuestUserAvatar>> avatars;
    // Handles replace the raw pointers because the task sleeps between avatars and a widget may be
    // gone when it wakes.
    for (TreasureQuestUserAvatar* avatar : Avatars()) avatars.emplace_back(avatar);
    // The player's avatar is the last one of the crowd.
    for (const Handle<TreasureQuestUserAvatar>& avatar : avatars) {
        if (avatar) avatar->UpdateStickerAndFrame();
        if (avatar && !avatar->IsUser()) co_await Seconds(0.05f);
    }
}

void TreasureQuestProgressPopupJoining::OnDisable() {
    CancelTweens();
    Popup::OnDisable();
}

void TreasureQuestProgressPopupJoining::CancelTweens() {
    StopSpawningAvatarsCor();
    KillTweens(false);
}

void TreasureQuestProgressPopupJoining::OnCloseButtonClicked() {
    // _canClose turns true once closing has begun, so a second tap cannot run BeforeClose again.
    // The button unlocks about 2.3 s in, yet taps are ignored until the 3.5 s guard is over.
    if (_canClose || !_animationComplete) return;
    _canClose = true;
    PlayClickButtonAudio();
    Args<TreasureQuestJoiningPopupArgs>().BeforeClose();
    ClosePopup();
}

}  // namespace tandix
